/*
 * Steps a linear congruential generator whose whole state is one 32-bit seed, so putting back a
 * seed read earlier repeats the draws that followed it.
 */
#include "framework/base/random.h"

#include "framework/base/arithmetic.h"
#include "framework/base/run_state.h"

namespace tessaral {
namespace {

constexpr std::uint32_t kMultiplier = 1103515245;
constexpr std::uint32_t kIncrement = 12345;
constexpr unsigned kResultBits = 0x7FFF0000;

RunState<std::uint32_t> current_seed{1};

}  // namespace

int NextRandom() {
    *current_seed = *current_seed * kMultiplier + kIncrement;
    // Takes bits 16 to 30, because the low bits of such a generator repeat after short periods.
    return GetBits(*current_seed, kResultBits);
}

int RandomBelow(int n) {
    const int limit = WrapU16(n);
    return limit < 2 ? 0 : NextRandom() % limit;
}

bool ChancePercent(int percent) { return RandomBelow(kPercent) < WrapU16(percent); }

void SetRandomSeed(std::uint32_t seed) { *current_seed = seed; }

std::uint32_t GetRandomSeed() { return *current_seed; }

}  // namespace tessaral
