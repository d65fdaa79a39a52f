// The user's own values in the registry.
#pragma once

#include "platform/system.h"

namespace tessaral {

inline constexpr std::string_view kSettingsKey = R"(HKEY_CURRENT_USER\Software\Quorvane\TessaralWin)";

/// A value that is missing, or is no number, is replaced by `fallback`.
std::uint32_t ReadSettingDword(platform::System& system, std::string_view name, std::uint32_t fallback);
bool WriteSettingDword(platform::System& system, std::string_view name, std::uint32_t value);

}  // namespace tessaral
