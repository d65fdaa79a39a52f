// One thing that a player does with the mouse or the keyboard.
#pragma once

#include <vector>

#include "framework/base/geometry.h"
#include "platform/headless/scripted_input.h"

namespace tessaral::tools {

/// What reaches the game between two of its waits.
using GestureStep = std::vector<platform::Event>;
using Gesture = std::vector<GestureStep>;

Gesture Click(Point point, platform::Button button = platform::Button::kLeft);
inline Gesture RightClick(Point point) { return Click(point, platform::Button::kRight); }
/// The left button stays down for so many waits.
Gesture Hold(Point point, int waits);
Gesture HoldBothButtons(Point point, int waits);
Gesture Drag(Point from, Point to);
Gesture Send(const platform::Event& event);

}  // namespace tessaral::tools
