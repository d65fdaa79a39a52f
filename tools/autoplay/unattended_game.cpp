#include "tools/autoplay/unattended_game.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "core/files/codec.h"
#include "framework/files/game_files.h"
#include "platform/headless/game_copy.h"

namespace tessaral::tools {
namespace {

namespace fs = std::filesystem;

constexpr platform::Point kScreenCorner{1, 1};

/// Leaves out what the game writes, so that a developer's own saved games and officers neither count nor suffer.
fs::path MakeGameFolder() {
    std::string folder = fs::temp_directory_path() / "tessaral-autoplay-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("cannot create " + folder);
    platform::LinkGameFiles(GAME_DIR, folder, platform::WrittenFiles::kLeftOut);
    return folder;
}

}  // namespace

UnattendedGame::UnattendedGame(platform::Size screen)
    : folder_(MakeGameFolder()), host_({.screen = screen, .game_folder = folder_}) {
    host_.input.on_wait = [this](platform::WaitReason reason) {
        if (reason == platform::WaitReason::kInput) host_.input.PostClick(kScreenCorner, platform::Button::kRight);
    };
}

UnattendedGame::~UnattendedGame() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void UnattendedGame::ProvideEmptyRegister() {
    if (!ReplaceFile("NBDATA.JX", EncodeRegisteredOfficers(std::vector<OfficerData>(kRegisteredOfficerCount)))) {
        throw std::runtime_error("cannot write NBDATA.JX");
    }
}

void UnattendedGame::AllowTime(platform::Time time) { host_.input.time_limit = host_.input.Now() + time; }

}  // namespace tessaral::tools
