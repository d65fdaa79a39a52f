// The 16-bit arithmetic that the game's rules are written in.
//
// Stock values (gold, provisions, soldiers) are unsigned 16-bit numbers. The operations here take and give plain
// `int`, so that callers need no casts, but they cut each operand to 16 bits first: a negative operand counts as a
// large one. For plain maxima, minima and magnitudes use <algorithm> and <cstdlib>.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>

namespace tessaral {

inline constexpr int kMaxU8 = 0xFF;
inline constexpr int kMaxU16 = 0xFFFF;
inline constexpr int kMaxS16 = 0x7FFF;
inline constexpr int kPercent = 100;

/// The value as an 8-, 16- or 32-bit register would hold it, for the rules in which wrap-around plays a part.
constexpr int WrapU8(std::int64_t value) { return static_cast<std::uint8_t>(value); }
constexpr int WrapU16(std::int64_t value) { return static_cast<std::uint16_t>(value); }
constexpr int WrapS16(std::int64_t value) { return static_cast<std::int16_t>(value); }
constexpr int WrapS32(std::int64_t value) { return static_cast<std::int32_t>(value); }

/// The low 16 bits of a x b / c, rounded toward zero; 0xFFFF when c is 0.
constexpr int MulDiv(int a, int b, int c) {
    if (WrapU16(c) == 0) return kMaxU16;
    const std::int64_t product = WrapS32(std::int64_t{WrapU16(a)} * WrapU16(b));
    return WrapU16(product / WrapU16(c));
}

constexpr int PercentOf(int a, int b) { return MulDiv(a, b, kPercent); }

/// a + b, but at most `max`.
constexpr int AddClamped(int a, int b, int max) { return std::min(WrapU16(a) + WrapU16(b), WrapU16(max)); }

/// a - b, but at least 0.
constexpr int SubFloorZero(int a, int b) { return std::max(WrapU16(a) - WrapU16(b), 0); }
constexpr int SubFloorZeroU8(int a, int b) { return std::max(WrapU8(a) - WrapU8(b), 0); }

/// The mean of a and b by their weights; 0 when both weights are 0.
constexpr int WeightedAverage(int a, int weight_a, int b, int weight_b) {
    const int weights = WrapU16(weight_a) + WrapU16(weight_b);
    if (weights == 0) return 0;
    const int sum =
        WrapS32(std::int64_t{WrapU16(a)} * WrapU16(weight_a) + std::int64_t{WrapU16(b)} * WrapU16(weight_b));
    return WrapU16(sum / weights);
}

/// a's share of a + b in percent; an even 50 when both are 0.
constexpr int RatioPercent(int a, int b) {
    const int total = WrapU16(a) + WrapU16(b);
    return total == 0 ? kPercent / 2 : WrapU16(a) * kPercent / total;
}

/// The square root, rounded down.
constexpr int IntSqrt(int value) {
    const int square = WrapU16(value);
    if (square == 0) return 0;
    int root = 1;
    for (int rest = square; rest > root; rest /= 2) root *= 2;
    for (;;) {
        const int better = (root + square / root) / 2;
        if (better >= root) return root;
        root = better;
    }
}

constexpr std::uint32_t WeightedAverage32(std::uint32_t a, std::uint32_t weight_a, std::uint32_t b,
                                          std::uint32_t weight_b) {
    const std::uint32_t weights = weight_a + weight_b;
    return weights == 0 ? 0 : (a * weight_a + b * weight_b) / weights;
}

/// a + b, but at most `max`; the sum itself wraps at 32 bits.
constexpr std::uint32_t AddCapped32(std::uint32_t a, std::uint32_t b, std::uint32_t max) {
    return std::min(a + b, max);
}

constexpr std::uint32_t SubFloorZero32(std::uint32_t a, std::uint32_t b) { return a > b ? a - b : 0; }

constexpr unsigned LowestSetBit(unsigned mask) { return mask & (0U - mask); }

/// The field of `word` that `mask` covers, moved down to bit 0.
constexpr int GetBits(unsigned word, unsigned mask) {
    return mask == 0 ? 0 : static_cast<int>((word & mask) / LowestSetBit(mask));
}

/// Stores `value`, which must fit, in the field of `word` that `mask` covers.
template <std::unsigned_integral Word>
constexpr void SetBits(int value, unsigned mask, Word& word) {
    word = static_cast<Word>((word & ~mask) | (static_cast<unsigned>(value) * LowestSetBit(mask)));
}

}  // namespace tessaral
