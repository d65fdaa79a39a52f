// Where the game's files are. Every drive letter, and the current directory, mean this one folder.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tessaral::platform {

// The files that the game itself writes; all others in the folder it only reads.
inline constexpr std::string_view kSavedGamesFile = "SAVEDATA.JX";
inline constexpr std::string_view kRegisteredOfficersFile = "NBDATA.JX";
inline constexpr std::string_view kSwapFile = "SWAPFILE.JX";
inline constexpr std::array kFilesThatTheGameWrites{kSavedGamesFile, kRegisteredOfficersFile, kSwapFile};

/// The process's working directory until it is set.
const std::string& GameFolder();
void SetGameFolder(std::string folder);

/// The host's path for a name such as "A:MESSAGE.JX", ".\OPEN.AVI" or "UMA.wav". An absolute path stays as it is.
std::string GamePath(std::string_view name);

/// Returns once what was written to the file would survive a power cut; false when the disk refuses it.
bool FlushToDisk(const std::string& path);

}  // namespace tessaral::platform
