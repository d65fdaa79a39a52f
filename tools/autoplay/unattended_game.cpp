#include "tools/autoplay/unattended_game.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace tessaral::tools {
namespace {

namespace fs = std::filesystem;

constexpr platform::Point kScreenCorner{1, 1};

/// Leaves out what the game writes, so that a developer's own saved games and officers neither count nor suffer.
fs::path LinkGameFiles() {
    std::string folder = fs::temp_directory_path() / "tessaral-autoplay-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("cannot create " + folder);
    for (const fs::path& file : fs::directory_iterator(GAME_DIR)) {
        const fs::path name = file.filename();
        if (name != "SAVEDATA.JX" && name != "NBDATA.JX" && name != "SWAPFILE.JX")
            fs::create_symlink(file, folder / name);
    }
    return folder;
}

}  // namespace

UnattendedGame::UnattendedGame(platform::Size screen)
    : folder_(LinkGameFiles()), host_({.screen = screen, .game_folder = folder_}) {
    host_.input.on_wait = [this](platform::WaitReason reason) {
        if (reason == platform::WaitReason::kInput) host_.input.PostClick(kScreenCorner, platform::Button::kRight);
    };
}

UnattendedGame::~UnattendedGame() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void UnattendedGame::AllowTime(platform::Time time) { host_.input.time_limit = host_.input.Now() + time; }

}  // namespace tessaral::tools
