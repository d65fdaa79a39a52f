// For rules whose rolls hold for a month: how they come out over many months.
#pragma once

#include <functional>

#include "core/rules/turn_random.h"

namespace tessaral {

/// In percentage points.
inline constexpr int kOddsTolerance = 3;

/// Exactly 0 or 100 only when it never, or always, happens.
inline int PercentOfMonths(const std::function<bool()>& happens) {
    constexpr int kMonths = 4000;
    int count = 0;
    for (int month = 0; month < kMonths; ++month) {
        ReseedTurnRandom();
        count += happens() ? 1 : 0;
    }
    const int percent = count * 100 / kMonths;
    return count > 0 && percent == 0 ? 1 : percent;
}

/// Goes on to a month in which it happens; false when none is found.
inline bool FindMonthWhen(const std::function<bool()>& happens) {
    constexpr int kMonths = 1000;
    for (int month = 0; month < kMonths && !happens(); ++month) ReseedTurnRandom();
    return happens();
}

}  // namespace tessaral
