// The screen on which the players choose their forces, by their rulers' buttons or on the map of the whole country.
#pragma once

#include <string_view>

#include "app/opening/player_choice.h"

namespace tessaral {

/// The button of force 1; those of the others follow.
inline constexpr int kFirstForceButton = 256;
inline constexpr int kAcceptRulersButton = 4094;
inline constexpr int kCancelRulersButton = 4095;

/// True when accepted, which it may be with no force chosen: the computer then plays them all.
bool RunRulerChoice(PlayerChoice& choice, std::string_view scenario_title);

}  // namespace tessaral
