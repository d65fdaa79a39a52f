// The monkey's own chance, apart from the game's, and the same with every standard library.
#pragma once

#include <cstdint>
#include <iterator>
#include <numeric>
#include <random>
#include <span>

#include "framework/base/arithmetic.h"
#include "framework/base/geometry.h"

namespace tessaral::tools {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    std::uint32_t Next() { return static_cast<std::uint32_t>(engine_()); }
    /// 0..n - 1.
    int Below(int n) { return n > 1 ? static_cast<int>(Next() % n) : 0; }
    bool Chance(int percent) { return Below(kPercent) < percent; }
    Point Inside(const Rect& rect) { return {rect.x + Below(rect.w), rect.y + Below(rect.h)}; }

    /// The list must not be empty.
    template <typename List>
    auto Among(const List& list) {
        return std::data(list)[Below(static_cast<int>(std::size(list)))];
    }

    /// An index, each as likely as its weight says.
    int Weighted(std::span<const int> weights) {
        int roll = Below(std::accumulate(weights.begin(), weights.end(), 0));
        int index = 0;
        while (roll >= weights[index]) roll -= weights[index++];
        return index;
    }

private:
    std::mt19937 engine_;
};

}  // namespace tessaral::tools
