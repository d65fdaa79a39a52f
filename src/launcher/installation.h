// Where the game is installed. Paths are UTF-8, in which no byte of a Chinese character can be taken for '\' or '*'.
#pragma once

#include "platform/system.h"

namespace tessaral {

inline constexpr std::string_view kUninstallKey =
    R"(HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\TessaralWin)";

/// The uninstall entry has the form DIRECTORY\*REST. Nothing when the game is not installed.
std::optional<std::string> FindInstallDirectory(const platform::System& system);

std::string JoinPath(std::string path, std::string_view name);

}  // namespace tessaral
