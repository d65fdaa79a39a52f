// The parts of the game that the monkey should get to, and how it tells from outside where it is.
#pragma once

#include <bitset>
#include <string_view>
#include <vector>

namespace tessaral::tools {

inline constexpr int kPlaceCount = 28;
using Places = std::bitset<kPlaceCount>;

std::string_view GetPlaceName(int place);
/// Where the waiting game is; a duel, for one, is also on a screen of some size.
Places FindPlaces();

/// The help topic and the size of every shown window, front first. Where the windows lie is left out: a drag, or a box
/// that opens under the pointer, leads nowhere.
using Screen = std::vector<int>;
Screen DescribeScreen();

/// No command is under way, so the records must be in order.
bool IsWaitingForCommand();

}  // namespace tessaral::tools
