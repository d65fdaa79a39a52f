// What the monkey does next. Blind clicks reach little, so it aims most of them at what the front window offers.
#pragma once

#include <array>
#include <optional>

#include "framework/views/view.h"
#include "tools/monkey/dice.h"
#include "tools/monkey/gesture.h"
#include "ui/main_screen/main_command.h"

namespace tessaral::tools {

/// Each has a temper of its own: one rests for years on end, another does nothing but invade, a third cancels.
class Player {
public:
    explicit Player(std::uint32_t seed);

    /// For a game that waits for input.
    Gesture Answer();
    /// Now and then, for a game that is busy with a message, an animation or the computer's turns.
    std::optional<Gesture> Interrupt(platform::WaitReason reason);

private:
    Gesture ActBlindly();
    Gesture AimAt(const View& window);
    Gesture GiveCommand(const View& panel);
    Gesture UseControl(const View& window);
    Point ChooseRow(const View& table);
    Point ChooseCity(const View& picker);
    Point Anywhere();

    Dice dice_;
    int blind_percent_;
    int cancel_percent_;
    std::array<int, kCommandGroupCount> group_weights_{};
};

}  // namespace tessaral::tools
