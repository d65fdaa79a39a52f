/*
 * Maps the game's file names to paths in one folder, which all callers share and which should be
 * set before paths are built from it.
 */
#include "platform/game_folder.h"

#include <fcntl.h>
#include <unistd.h>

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
    // Both prefixes are two characters long: "A:MESSAGE.JX" becomes "./MESSAGE.JX" while the
    // folder is ".".
    if (has_drive_letter || name.starts_with(".\\")) name.remove_prefix(2);
    return Folder() + '/' + std::string(name);
}

bool FlushToDisk(const std::string& path) {
    // Reading rights suffice, as fsync writes out the file's data whichever descriptor wrote it.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool flushed = fsync(file) == 0;
    close(file);
    return flushed;
}

}  // namespace tessaral::platform
