/*
 * Draws an officer's traits and his learnable skills at random. AssignNewOfficerSkills picks from
 * a pool that fits two abilities and RandomizeOfficerSkills from all skills; both draw a skill row
 * first and end in ReplaceSkills, which stores the list and lets LearnStartingSkills give him the
 * part that his experience already covers.
 */
#include "core/rules/officer_generation.h"

#include <algorithm>
#include <array>

#include "core/records/officer.h"
#include "core/rules/standing.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

using enum Skill;
using LearnableSkills = std::array<Skill, kLearnableSkillCount>;

constexpr int kShortestDrawnLifespan = 3;
constexpr int kWideTraitValues = 16;
constexpr int kNarrowTraitValues = 8;

constexpr int kHighAbility = 80;
constexpr int kPresetPercent = 5;
constexpr int kRareSkillRedrawPercent = 90;

// The sets that a lucky few are given whole.
constexpr LearnableSkills kSorcerer{kFireAttack, kSandfall, kIllusion, kTactician, kSorcery, kHermitCure};
constexpr LearnableSkills kSage{kHeal, kChangeWeather, kComposure, kHermitCure, kEncourage, kIllusion};
constexpr LearnableSkills kChampion{kRapidAttack, kRouse, kCounterPlot, kForcedMarch, kPeerless, kIllusion};
constexpr LearnableSkills kArcher{kLongShot, kVolley, kMountedArchery, kCounterShot, kFireArrows, kHermitCure};
constexpr LearnableSkills kRainmaker{kWaterGod, kPrayForRain, kExtinguish, kRattanArmour, kWaterAttack, kChangeWeather};

// The pool of single skills and the whole sets for one kind of officer. A set listed twice in
// presets counts twice in the draw, so kSoldier yields kChampion and kArcher evenly.
struct SkillCategory {
    std::array<Skill, 16> skills;
    std::array<LearnableSkills, 4> presets;
};

constexpr SkillCategory kAllRounder{
    {kFireAttack, kConfusion, kInfighting, kHeal, kRockfall, kDivination, kSorcery, kEncourage, kFireArrows, kVolley,
     kLongShot, kComposure, kCounterPlot, kSandfall, kCounterShot, kMountedArchery},
    {kSorcerer, kSage, kChampion, kArcher}};
constexpr SkillCategory kSoldier{
    {kExtinguish, kRockfall, kAmbush, kEncourage, kFireArrows, kRouse, kVolley, kRapidAttack, kRattanArmour, kPeerless,
     kLongShot, kForcedMarch, kTactician, kSandfall, kCounterShot, kMountedArchery},
    {kChampion, kChampion, kArcher, kArcher}};
constexpr SkillCategory kScholar{
    {kFireAttack, kConfusion, kInfighting, kRestoreOrder, kHeal, kChangeWeather, kExtinguish, kRockfall, kDivination,
     kAmbush, kSorcery, kWaterAttack, kForcedMarch, kComposure, kCounterPlot, kSandfall},
    {kSorcerer, kSorcerer, kSage, kSage}};
constexpr SkillCategory kOrdinary{
    {kRestoreOrder, kInspire, kPrayForRain, kExtinguish, kAmbush, kWaterAttack, kFireArrows, kRouse, kVolley,
     kRapidAttack, kLongShot, kForcedMarch, kTactician, kWaterGod, kCounterPlot, kFireAttack},
    {kChampion, kArcher, kRainmaker, kRainmaker}};

// A value of 80 already counts as high: 80 and 79 give kSoldier, 79 and 80 give kScholar.
const SkillCategory& ChooseCategory(int first_ability, int second_ability) {
    if (first_ability >= kHighAbility) return second_ability >= kHighAbility ? kAllRounder : kSoldier;
    return second_ability >= kHighAbility ? kScholar : kOrdinary;
}

template <typename Draw>
LearnableSkills DrawDistinctSkills(Draw draw) {
    // A repeated skill is overwritten by the next draw, since next moves on only past a new one.
    // The source must offer at least kLearnableSkillCount different skills, or the loop never
    // ends; the category pools hold 16 each.
    LearnableSkills skills{};
    for (auto next = skills.begin(); next != skills.end();) {
        *next = draw();
        if (std::find(skills.begin(), next, *next) == next) ++next;
    }
    return skills;
}

/// A strategist may change formation anyway, so the skill for it would be wasted on him.
Skill DrawAnySkill(OfficerId officer) {
    for (;;) {
        const auto skill = static_cast<Skill>(RandomBelow(kSkillCount));
        // Nine of ten draws of these two are thrown back, so each turns up about a tenth as often
        // as a skill without restriction.
        if ((skill == kHermitCure || skill == kIllusion) && ChancePercent(kRareSkillRedrawPercent)) continue;
        if (skill != kTactician || !IsGiftedOfficer(officer)) return skill;
    }
}

void ReplaceSkills(OfficerId officer, const LearnableSkills& skills) {
    // LearnStartingSkills only adds skills and counts up, so the old skills and the old count have
    // to go first.
    GetOfficerRecord(officer).skills = 0;
    SetOfficerSkillCount(officer, 0);
    GetOfficerProfile(officer).learnable_skills = skills;
    LearnStartingSkills(officer);
}

}  // namespace

void RandomizeOfficerCompatibility(OfficerId officer) {
    // The added 1 makes kCompatibilityCircle itself a possible place.
    SetOfficerCompatibility(officer, RandomBelow(kCompatibilityCircle + 1));
}

void RandomizeOfficerCharacter(OfficerId officer) {
    // Both ends can be drawn: RandomBelow yields at most kMaxLifespan - 3 here, so the sum runs
    // from 3 to kMaxLifespan.
    SetOfficerLifespan(officer, kShortestDrawnLifespan + RandomBelow(kMaxLifespan - kShortestDrawnLifespan + 1));
    SetOfficerAmbition(officer, RandomBelow(kWideTraitValues));
    SetOfficerHonour(officer, RandomBelow(kWideTraitValues));
    SetOfficerCalm(officer, RandomBelow(kNarrowTraitValues));
    SetOfficerValour(officer, RandomBelow(kNarrowTraitValues));
}

void RandomizeOfficerTraits(OfficerId officer) {
    RandomizeOfficerCompatibility(officer);
    RandomizeOfficerCharacter(officer);
}

void AssignNewOfficerSkills(OfficerId officer, int first_ability, int second_ability) {
    // The row has to be set before ReplaceSkills, whose last step reads the thresholds of that
    // row.
    SetOfficerSkillRow(officer, RandomBelow(kSkillRowCount));
    const SkillCategory& category = ChooseCategory(first_ability, second_ability);
    if (ChancePercent(kPresetPercent)) {
        ReplaceSkills(officer, RandomEntry(category.presets));
    } else {
        ReplaceSkills(officer, DrawDistinctSkills([&] { return RandomEntry(category.skills); }));
    }
}

void RandomizeOfficerSkills(OfficerId officer) {
    SetOfficerSkillRow(officer, RandomBelow(kSkillRowCount));
    ReplaceSkills(officer, DrawDistinctSkills([officer] { return DrawAnySkill(officer); }));
}

void LearnStartingSkills(OfficerId officer) {
    for (int index = 0; index < kLearnableSkillCount; ++index) {
        // The first threshold he misses ends the search, so he learns an unbroken run from the
        // front of his list. The count equals its length only if it started from 0, as
        // ReplaceSkills sees to.
        if (GetOfficerExperience(officer) < GetSkillThreshold(GetOfficerSkillRow(officer), index)) return;
        AddOfficerSkill(officer, GetOfficerLearnableSkill(officer, index));
        IncrementOfficerSkillCount(officer);
    }
}

}  // namespace tessaral
