// A game folder of one's own, made from a built game without changing it, so that many runs can go on side by side.
#pragma once

#include <filesystem>

namespace tessaral::platform {

/// What becomes of the files that the game writes: its saved games, its registered officers and its swap file.
enum class WrittenFiles { kCopied, kLeftOut };

/// Links every file of `game` into `folder`, except those that `folder` has already and those that the game writes.
void LinkGameFiles(const std::filesystem::path& game, const std::filesystem::path& folder, WrittenFiles written);

}  // namespace tessaral::platform
