// The parts of the game that the monkey should get to, and how it tells from outside where it is.
#pragma once

#include <bitset>
#include <string_view>

namespace tessaral::tools {

inline constexpr int kPlaceCount = 28;
using Places = std::bitset<kPlaceCount>;

std::string_view GetPlaceName(int place);
/// Where the waiting game is; a duel, for one, is also on a screen of some size.
Places FindPlaces();

/// No command is under way, so the records must be in order.
bool IsWaitingForCommand();

}  // namespace tessaral::tools
