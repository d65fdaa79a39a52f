// What the drivers' command lines have in common.
#pragma once

#include <charconv>
#include <string_view>

namespace tessaral::tools {

inline constexpr int kBadUsage = 2;

/// False unless the whole text is a number within the limits.
template <typename Number>
bool ParseNumber(std::string_view text, Number least, Number most, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number >= least && number <= most;
}

}  // namespace tessaral::tools
