// One run of the game with the monkey in front of it, from the start of the program to its end.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "app/game.h"
#include "framework/base/geometry.h"
#include "tools/autoplay/unattended_game.h"
#include "tools/monkey/places.h"

namespace tessaral::tools {

/// What all sittings add up to. Plain data, since it is shared between processes.
struct Tally {
    long events = 0;
    long months = 0;
    std::array<long, kPlaceCount> visits{};
    /// Of the records at the end of every sitting.
    std::uint64_t checksum = 0;
};

struct SittingOptions {
    std::uint32_t seed = 1;
    /// The room that the desktop has for the game's window.
    Point desktop;
    /// The sitting is broken off when the tally has reached this many events.
    long last_event = 0;
    /// The monkey closes the window after about this many events, unless the game has ended before.
    long patience = 0;
};

/// False after a fault, which has been reported. `play` is what the program does once it has started up.
bool PlaySitting(UnattendedGame& game, const SittingOptions& options, Tally& tally,
                 const std::function<void()>& play = RunMainLoop);

}  // namespace tessaral::tools
