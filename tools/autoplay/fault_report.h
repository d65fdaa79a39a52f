// Says where a run went wrong, so that it can be repeated, even when the process does not survive.
#pragma once

#include <cstdint>
#include <string_view>

namespace tessaral::tools {

/// From now on a crash is reported like any other fault.
void WatchForFaults(std::uint32_t seed);
/// Unless it is restarted within this many seconds of real time, the watchdog ends the process.
void RestartWatchdog(unsigned seconds);

/// One line on the standard error, with the seed and the game's date.
void ReportFault(std::string_view what);

}  // namespace tessaral::tools
