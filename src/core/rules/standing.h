// What an officer amounts to: his abilities in sum, his title, the rank that he deserves, the skills that he has
// earned.
#pragma once

#include <string_view>

#include "core/records/ids.h"
#include "core/records/skills.h"

namespace tessaral {

/// Persons from this portrait number on are not historical.
constexpr int kHistoricalPersonCount = 500;

/// Fit to be a strategist.
bool IsGiftedOfficer(OfficerId officer);
/// One of the eight hermits, healers and seers, portraits 492..499.
bool IsSpecialPerson(OfficerId officer);
bool IsHistoricalOfficer(OfficerId officer);

// Abilities

enum class AbilityBasis { kBase, kEffective };

struct OfficerAbilities {
    int intelligence;
    int war;
    int charm;
    int politics;
};

OfficerAbilities GetOfficerAbilities(OfficerId officer, AbilityBasis basis);
int GetOfficerAverageAbility(OfficerId officer, AbilityBasis basis);
inline int GetOfficerAverageAbilityOf(OfficerId officer) {
    return GetOfficerAverageAbility(officer, AbilityBasis::kEffective);
}
/// The best of intelligence, war and politics; charm does not count.
int GetOfficerMaxAbility(OfficerId officer, AbilityBasis basis);
inline int GetOfficerBestAbility(OfficerId officer) { return GetOfficerMaxAbility(officer, AbilityBasis::kEffective); }

// Titles

/// The first eight are the statuses.
enum class OfficerTitle {
    kRuler,
    kStrategist,
    kOfficer,
    kInTraining,
    kFree,
    kUndiscovered,
    kStandby,
    kDead,
    kGeneral,
    kGovernor,
    kEmperor,
};

OfficerTitle GetOfficerTitleIndex(OfficerId officer);
std::string_view GetTitleName(OfficerTitle title);
inline std::string_view GetOfficerTitle(OfficerId officer) { return GetTitleName(GetOfficerTitleIndex(officer)); }
/// A sort key: higher titles first, and within a title the ruler's clan.
int GetOfficerTitleRank(OfficerId officer);

// Ranks of general

/// The highest rank that his fame earns; unless `even_if_held`, one that nobody of his force holds, not even he.
RankId FindBestGeneralRank(OfficerId officer, bool even_if_held);
OfficerId FindOfficerWithRank(ForceId force, RankId rank);
bool QualifiesForGeneralRank(OfficerId officer);
/// The best rank that his fame earns would let him lead more.
bool CanBePromoted(OfficerId officer);
/// How many soldiers he may lead.
int GetSoldierCapacity(OfficerId officer);

// Skills

/// He learns his learnable skill `index`; a player is told.
void LearnOfficerSkill(OfficerId officer, int index);
void LearnSkillsByExperience(OfficerId officer);

}  // namespace tessaral
