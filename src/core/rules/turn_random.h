// Rolls that come out the same all month long, so that trying again, or reloading, gains nothing.
#pragma once

#include <cstdint>

#include "core/records/ids.h"

namespace tessaral {

/// What a roll depends on: an officer, a city, a force or a plain number, cut to 16 bits.
struct RollKey {
    constexpr RollKey(int number) : value(static_cast<std::uint16_t>(number)) {}  // NOLINT(google-explicit-constructor)

    template <typename Tag, int First, int Count, int None>
    constexpr RollKey(Id<Tag, First, Count, None> id) : RollKey(id.number()) {}  // NOLINT(google-explicit-constructor)

    std::uint16_t value;
};

/// 0..limit - 1, fixed by the date, the monthly seed and a + b. The limit is cut to unsigned 16 bits.
int TurnRandomBelow(int limit, RollKey a, RollKey b);
/// The percentage is cut to unsigned 16 bits, so a negative one always succeeds. It also enters the roll's key.
bool TurnChancePercent(int percent, RollKey a, RollKey b);
/// Draws the new month's seed from the shared generator.
void ReseedTurnRandom();

}  // namespace tessaral
