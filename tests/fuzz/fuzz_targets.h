// Everything that reads bytes from outside, as functions that must survive any input.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "framework/base/bytes.h"

namespace tessaral {

struct FuzzTarget {
    std::string_view name;
    void (*run)(ByteSpan input);
    /// Sound inputs to start from, taken from the game folder.
    std::vector<Bytes> (*seeds)();
};

/// They need a host, and the built game as the game folder.
std::span<const FuzzTarget> FuzzTargets();

}  // namespace tessaral
