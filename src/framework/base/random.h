// The one random generator that every outcome of the game is drawn from. Its seed is part of a saved game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

namespace tessaral {

/// 0..32767.
int NextRandom();

/// 0..n - 1, with n taken as unsigned 16-bit. Draws nothing when n is 0 or 1.
int RandomBelow(int n);

/// True `percent` times in a hundred, and always draws. The percentage is unsigned: a negative one always holds.
bool ChancePercent(int percent);

void SetRandomSeed(std::uint32_t seed);
std::uint32_t GetRandomSeed();

/// One entry of `list` (a vector, array or span), which must not be empty.
template <typename List>
auto RandomEntry(const List& list) {
    return list[static_cast<std::size_t>(RandomBelow(static_cast<int>(std::size(list))))];
}

/// Exchanges two random entries of `list` (a vector, array or span), `swaps` times.
template <typename List>
void ShuffleWords(List&& list, int swaps) {
    const int size = static_cast<int>(std::size(list));
    if (size < 2) return;
    for (int done = 0; done < swaps; ++done) {
        const auto first = static_cast<std::size_t>(RandomBelow(size));
        const auto second = static_cast<std::size_t>(RandomBelow(size));
        std::swap(list[first], list[second]);
    }
}

}  // namespace tessaral
