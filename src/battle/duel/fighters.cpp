/*
 * Turns two officers into matched fighters and works out the odds of their duel.
 * PrepareDuelFighters builds both from their records, tosses for the ends and matches them last,
 * since matching needs both powers. Power stays an absolute figure and decides the opening blow,
 * while strength and guard depend on the opponent and feed the strike values. A fighter who is put
 * in later has no strength until MatchFighters has run for the new pair. Vigour falls as the duel
 * goes on, which raises the strike values and may end in flight.
 */
#include "battle/duel/fighters.h"

#include <algorithm>
#include <cstdlib>

#include "battle/state/units.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/world/cast.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

constexpr int kLeftStart = 16;
constexpr int kRightStart = 320;
constexpr int kMaxGuard = 100;

/// By valour: he flees when his share of both vigours is no more than this percentage.
constexpr int kFleeThresholds[] = {47, 40, 36, 32, 28, 24, 20, 20};
constexpr int kVigourToFlee = 40;

// Nothing up to 60, then a point at once and another for every full five years: 61 gives 1, 65
// gives 2, and from 100 on it stays at 9.
int VeteranBonus(OfficerId officer) {
    constexpr int kFromAge = 60;
    constexpr int kToAge = 100;
    constexpr int kYearsPerPoint = 5;
    const int age = std::min(GetOfficerAge(officer), kToAge);
    return age > kFromAge ? (age - kFromAge) / kYearsPerPoint + 1 : 0;
}

// The peerless swords are looked for first, so an owner of several swords counts by his best.
WeaponClass WeaponClassOf(OfficerId officer) {
    if (DoesOfficerOwnItem(officer, item::kHeavenSword) || DoesOfficerOwnItem(officer, item::kBlueSteelSword)) {
        return WeaponClass::kPeerless;
    }
    return DoesOfficerOwnItem(officer, item::kSevenStarSword) ? WeaponClass::kFamous : WeaponClass::kPlain;
}

/// A trait of 0 to 7 on a scale of 0 to 15.
int Doubled(int trait) {
    constexpr int kHighest = 7;
    // 6 becomes 12, but 7 becomes 15, so that the highest trait reaches the top of the scale.
    return trait == kHighest ? 2 * trait + 1 : 2 * trait;
}

}  // namespace

int DuelPower(OfficerId officer) {
    constexpr int kLuBuBonus = 16;
    constexpr int kZhaoYunBonus = 7;
    const PersonId person = GetOfficerPortrait(officer);
    if (person == cast::kLuBu) return GetOfficerAilingWar(officer) + kLuBuBonus;
    if (person == cast::kZhaoYun) return GetOfficerWar(officer) + kZhaoYunBonus;
    if (person == cast::kHuangZhong) return GetOfficerWar(officer) + VeteranBonus(officer);
    return GetOfficerWar(officer);
}

DuelFighter MakeDuelFighter(OfficerId officer, DuelMode mode) {
    return {.officer = officer,
            .war = GetOfficerWar(officer),
            .power = DuelPower(officer),
            .vigour = mode == DuelMode::kBattle ? PercentOf(kFullDuelVigour, GetUnitStamina(officer)) : kFullDuelVigour,
            .weapon = WeaponClassOf(officer)};
}

void MatchFighters(DuelFighter& a, DuelFighter& b) {
    // Powers of 90 and 80 give a limit of 40 and an excess of 130; each loses 65, which leaves
    // strengths of 26 and 16 with the point added below. Powers of 30 and 20 fall 30 short of
    // their limit of 80 and rise to 45 and 35.
    const int limit = kPercent - 2 * (std::min(kPercent - 1, std::max(a.power, b.power)) / 3);
    const int excess = a.power + b.power - limit;
    for (DuelFighter* fighter : {&a, &b}) {
        const int evened = fighter->power - excess / 2;
        // After a cut at least 1 is left, however weak he is beside the other.
        fighter->strength = excess < 0 ? evened : std::max(evened, 0) + 1;
        fighter->guard = std::min(kMaxGuard, fighter->strength);
    }
}

DuelState PrepareDuelFighters(DuelMode mode, OfficerId first, OfficerId second) {
    DuelState duel;
    duel.mode = mode;
    duel.first = MakeDuelFighter(first, mode);
    duel.second = MakeDuelFighter(second, mode);
    // The reference must point into this very state, because OpponentOf tells the fighters apart
    // by address.
    DuelFighter& left = RandomFighter(duel);
    left.left = true;
    left.x = kLeftStart;
    duel.OpponentOf(left).x = kRightStart;
    MatchFighters(duel.first, duel.second);
    return duel;
}

int StaminaLeft(const DuelFighter& fighter) { return fighter.vigour * kPercent / kFullDuelVigour; }

StrikeValues ComputeStrikeValues(const DuelFighter& fighter, int bout) {
    constexpr int kPressedBelow = 232;
    constexpr int kScale = 10000;
    constexpr int kEarlyBouts = 5;
    constexpr int kHotheadCalm = 4;
    constexpr int kHotheadPercent = 20;
    // The first 40 units lost from a full bar change nothing; below 232 each unit adds pressure.
    const int pressure = std::max(0, kPressedBelow - fighter.vigour);
    const int calm = Doubled(GetOfficerCalm(fighter.officer));
    const int valour = Doubled(GetOfficerValour(fighter.officer));
    // Multiplied out before the division, or small figures would vanish: strength 50, pressure 100
    // and a valour of 15 add 7.
    int attack = fighter.strength + fighter.strength * pressure * valour / kScale;
    // On the doubled scale, calm of 0, 2 and 4 gives 20, 14 and 8 percent.
    if (bout < kEarlyBouts && calm <= kHotheadCalm) attack += PercentOf(attack, kHotheadPercent - 3 * calm);
    return {attack, fighter.guard + fighter.guard * pressure * calm / kScale};
}

DuelFighter& RandomFighter(DuelState& duel) { return RandomBelow(2) == 1 ? duel.first : duel.second; }

DuelFighter* OpeningDecision(DuelState& duel) {
    constexpr int kPowerCap = 110;
    constexpr int kEvenWithin = 10;
    constexpr int kFlukeChance = 1;
    const int lead = std::min(duel.first.power, kPowerCap) - std::min(duel.second.power, kPowerCap);
    if (std::abs(lead) <= kEvenWithin) return ChancePercent(kFlukeChance) ? &RandomFighter(duel) : nullptr;
    // A lead of 25 wins at once in 15 of 100 duels. The cap on power keeps a lead over a strong
    // opponent small.
    if (!ChancePercent(std::abs(lead) - kEvenWithin)) return nullptr;
    return lead > 0 ? &duel.first : &duel.second;
}

DuelFighter* FleeingFighter(DuelState& duel) {
    if (duel.mode == DuelMode::kTournament) return nullptr;
    const int second_share = RatioPercent(duel.second.vigour, duel.first.vigour);
    // With equal vigour the first counts as the weaker, but a share of 50 is above every
    // threshold, so nobody flees.
    DuelFighter& weaker = second_share >= kPercent / 2 ? duel.first : duel.second;
    const int share = std::min(second_share, kPercent - second_share);
    // A share of 30 makes him flee at a valour of up to 3, but not at 4. With less than 40 vigour
    // he stays and fights on.
    const bool flees = weaker.vigour >= kVigourToFlee && kFleeThresholds[GetOfficerValour(weaker.officer)] >= share;
    return flees ? &weaker : nullptr;
}

}  // namespace tessaral
