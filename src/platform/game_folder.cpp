#include "platform/game_folder.h"

#include <utility>

namespace tessaral::platform {
namespace {

std::string& Folder() {
    static std::string folder = ".";
    return folder;
}

}  // namespace

const std::string& GameFolder() { return Folder(); }

void SetGameFolder(std::string folder) { Folder() = std::move(folder); }

std::string GamePath(std::string_view name) {
    if (name.starts_with('/')) return std::string(name);
    const bool has_drive_letter = name.size() >= 2 && name[1] == ':';
    if (has_drive_letter || name.starts_with(".\\")) name.remove_prefix(2);
    return Folder() + '/' + std::string(name);
}

}  // namespace tessaral::platform
