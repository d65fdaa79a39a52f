/*
 * Rolls an officer's four abilities and his spare points from the table of his type, then lets
 * points be moved between the pool and the abilities. values_ holds the present figures and
 * rolled_ those of the last roll, which serve both as the floor for Lower and as the mark that a
 * streak has to beat. Both ability rolls therefore end by copying values_ to rolled_. streak_
 * counts lucky signature rolls in a row and carries over from one reroll to the next.
 */
#include "calendar/editor/draft_abilities.h"

#include <algorithm>

#include "framework/base/random.h"
#include "framework/text/big5.h"

namespace tessaral {
namespace {

struct RollRules {
    std::string_view name;
    DraftAbilities::Row signature;
    int lucky_value;
    // Each row rolls from base to base + range - 1: a warrior's war of 60 and 21 gives 60 to 80.
    std::array<int, DraftAbilities::kRowCount> base;
    std::array<int, DraftAbilities::kRowCount> range;
    std::array<int, DraftAbilities::kAbilityCount> maximum;
    std::array<int, DraftAbilities::kAbilityCount> extra_cap;
};

// clang-format off
constexpr std::array<RollRules, 3> kRollRules = {{
    {"萬能型"_big5, DraftAbilities::kCharm, 90,
     {30, 35, 30, 25, 40}, {41, 41, 41, 41, 21}, {85, 90, 85, 80}, {10, 5, 10, 10}},
    {"智謀型"_big5, DraftAbilities::kIntelligence, 100,
     {20, 40, 40, 30, 40}, {21, 41, 41, 41, 21}, {55, 95, 95, 85}, {30, 5, 5, 5}},
    {"豪傑型"_big5, DraftAbilities::kWar, 100,
     {60, 30, 20, 30, 40}, {21, 41, 21, 41, 21}, {95, 85, 55, 85}, {5, 10, 30, 5}},
}};
// clang-format on

/// The chance of a lucky roll in percent, by the length of the streak so far; the last holds from then on.
constexpr std::array kLuckChances = {1, 80, 60, 40, 20, 10};
constexpr int kPerfectStreak = 8;
/// What a lucky roll costs in spare points.
constexpr int kLuckPrice = 15;
// One below the top of the points row, 40 + 21 = 61, which leaves StreakRoll a range of at least
// 1.
constexpr int kMostPoints = 60;

// The table must keep the order of RollType, whose numbers index it.
const RollRules& RulesOf(RollType type) { return kRollRules[ToNumber(type)]; }

}  // namespace

RollType GetRollType(const OfficerProfile& profile) {
    constexpr int kLeaning = 2;
    if (profile.calm >= profile.valour + kLeaning) return RollType::kThinker;
    return profile.valour >= profile.calm + kLeaning ? RollType::kWarrior : RollType::kAllRounder;
}

std::string_view GetRollTypeName(RollType type) { return RulesOf(type).name; }

DraftAbilities::DraftAbilities(RollType type, const OfficerRecord& record)
    : type_(type), values_{record.war, record.intelligence, record.politics, record.charm, 0}, rolled_(values_) {}

void DraftAbilities::RollExtraCaps() {
    for (int i = 0; i < kAbilityCount; ++i) extra_caps_[i] = RandomBelow(RulesOf(type_).extra_cap[i]);
}

void DraftAbilities::RollBaseAbilities() {
    for (int row = 0; row < kRowCount; ++row) values_[row] = PlainRoll(row);
    rolled_ = values_;
}

void DraftAbilities::RerollAbilities() {
    // Rows before the signature row still roll by the old streak; LuckyRoll changes it when that
    // row comes up.
    for (int row = 0; row < kRowCount; ++row) {
        if (LuckyRoll(row)) {
            values_[row] = RulesOf(type_).lucky_value;
        } else {
            values_[row] = streak_ > 0 ? StreakRoll(row) : PlainRoll(row);
        }
    }
    if (streak_ > 0) values_[kPoints] -= kLuckPrice;
    if (streak_ == kPerfectStreak) {
        values_ = {kMaxAbility, kMaxAbility, kMaxAbility, kMaxAbility, 0};
        streak_ = 0;
    }
    rolled_ = values_;
}

void DraftAbilities::Settle() {
    rolled_ = values_;
    streak_ = 0;
}

bool DraftAbilities::Raise(int ability) {
    if (values_[kPoints] == 0 || values_[ability] >= RulesOf(type_).maximum[ability] + extra_caps_[ability]) {
        return false;
    }
    ++values_[ability];
    --values_[kPoints];
    return true;
}

bool DraftAbilities::Lower(int ability) {
    if (values_[ability] <= rolled_[ability]) return false;
    --values_[ability];
    ++values_[kPoints];
    return true;
}

int DraftAbilities::PlainRoll(int row) const {
    return RulesOf(type_).base[row] + RandomBelow(RulesOf(type_).range[row]);
}

int DraftAbilities::StreakRoll(int row) {
    // Makes up for the price that RerollAbilities takes afterwards. From 30 points the mark
    // becomes 45, the new roll is 46 to 60, and 31 to 45 remain once the price is paid.
    if (row == kPoints) rolled_[row] = std::min(rolled_[row] + kLuckPrice, kMostPoints);
    const int top = RulesOf(type_).base[row] + RulesOf(type_).range[row];
    return std::min(RandomBelow(top - rolled_[row]) + rolled_[row] + 1, top - 1);
}

bool DraftAbilities::LuckyRoll(int row) {
    if (row != RulesOf(type_).signature) return false;
    const bool hit = ChancePercent(kLuckChances[std::min<std::size_t>(streak_, kLuckChances.size() - 1)]);
    streak_ = hit ? streak_ + 1 : 0;
    return hit;
}

}  // namespace tessaral
