// The keypad with a slider on which the player enters amounts.
#pragma once

#include <optional>
#include <string_view>

namespace tessaral {

/// The control ids of the pad's keys. The keys 1 to 9 have their digits.
namespace pad_key {
enum : int { kZero = 10, kDoubleZero, kTripleZero, kClear, kBackspace, kMaximum, kOk, kCancel };
}  // namespace pad_key

struct NumberRequest {
    int minimum = 0;
    /// At most 65,535.
    int maximum = 0;
    int initial = 0;
    bool cancellable = true;
    /// Up to two lines of 22 bytes.
    std::string_view title;
};

/// Nothing when cancelled. Where there is no choice (minimum >= maximum) it gives the maximum and shows nothing.
std::optional<int> AskNumber(const NumberRequest& request);

/// The pad opens where the player last left it; this takes it back to the middle.
void CentreNumberPad();

}  // namespace tessaral
