/*
 * Runs the game's host on a temporary folder that holds links to the game's files, and answers
 * each wait for input with a right click posted from the wait callback. The folder is declared
 * before the host, so it exists when the host takes its path and outlives it.
 */
#include "tools/autoplay/unattended_game.h"

#include <stdexcept>
#include <string>

#include "core/files/codec.h"
#include "framework/files/game_files.h"
#include "platform/game_folder.h"
#include "platform/headless/game_copy.h"

namespace tessaral::tools {
namespace {

constexpr platform::Point kScreenCorner{1, 1};

}  // namespace

UnattendedGame::UnattendedGame(platform::Size screen) : host_({.screen = screen, .game_folder = folder_.Path()}) {
    // Leaves out what the game writes, so that a developer's own saved games and officers neither count nor suffer.
    platform::LinkGameFiles(GAME_DIR, folder_.Path(), platform::WrittenFiles::kLeftOut);
    host_.input.on_wait = [this](platform::WaitReason reason) {
        if (reason == platform::WaitReason::kInput) host_.input.PostClick(kScreenCorner, platform::Button::kRight);
    };
}

void UnattendedGame::ProvideEmptyRegister() {
    const std::string_view file = platform::kRegisteredOfficersFile;
    if (!ReplaceFile(file, EncodeRegisteredOfficers(std::vector<OfficerData>(kRegisteredOfficerCount)))) {
        throw std::runtime_error("cannot write " + std::string(file));
    }
}

// The limit is a point on the clock, so a new call replaces the earlier allowance instead of
// adding to it.
void UnattendedGame::AllowTime(platform::Time time) { host_.input.time_limit = host_.input.Now() + time; }

}  // namespace tessaral::tools
