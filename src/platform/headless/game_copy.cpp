/*
 * Fills a folder with links to a game's files, but gives it real copies of those the game writes,
 * or none.
 */
#include "platform/headless/game_copy.h"

#include <algorithm>

#include "platform/game_folder.h"

namespace tessaral::platform {

void LinkGameFiles(const std::filesystem::path& game, const std::filesystem::path& folder, WrittenFiles written) {
    namespace fs = std::filesystem;
    for (const fs::path& file : fs::directory_iterator(game)) {
        const fs::path own = folder / file.filename();
        if (fs::exists(own)) continue;
        // A link here would let a run write through into the shared game.
        if (std::ranges::count(kFilesThatTheGameWrites, file.filename().string()) == 0) {
            fs::create_symlink(file, own);
        } else if (written == WrittenFiles::kCopied) {
            fs::copy_file(file, own);
        }
    }
}

}  // namespace tessaral::platform
