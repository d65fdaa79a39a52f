/*
 * A roll is computed from the year, month, stored seed and key without drawing on the shared
 * generator, so it repeats until one of them changes. Only reseeding draws from that generator.
 */
#include "core/rules/turn_random.h"

#include "core/records/game_state.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

/// One step of the same linear congruence that drives the shared generator.
std::uint32_t Scramble(std::uint32_t value) { return value * 1103515245U + 12345U; }

}  // namespace

int TurnRandomBelow(int limit, RollKey a, RollKey b) {
    const int range = WrapU16(limit);
    if (range < 2) return 0;
    const std::uint32_t date = WrapU16(GetYear() * GetMonth());
    // The keys are added, so their order does not matter, and 3 with 7 rolls like 4 with 6.
    const std::uint32_t key = WrapU16(a.value + b.value);
    // The shift binds before the mask: the roll comes from the upper half, since the low bits of
    // such a congruence repeat quickly.
    const int roll = static_cast<int>(Scramble(date * GetMonthlySeed() * key) >> 16 & kMaxS16);
    return roll % range;
}

bool TurnChancePercent(int percent, RollKey a, RollKey b) {
    const int chance = WrapU16(percent);
    // Widened to 64 bits because two 16-bit factors can exceed an int.
    return TurnRandomBelow(kPercent, WrapU16(std::int64_t{chance} * a.value), b) < chance;
}

void ReseedTurnRandom() { SetMonthlySeed(Scramble(RandomBelow(kMaxU16))); }

}  // namespace tessaral
