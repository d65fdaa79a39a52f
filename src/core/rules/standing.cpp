/*
 * Derives an officer's standing from his record: whether he is gifted, what title and rank suit
 * him, how many soldiers he may lead and which skills he has earned. Most of it only reads, and
 * promotion is judged by comparing his present capacity with that of the best rank his fame earns.
 * Only the skill functions at the end change the record, and they advance a count that marks the
 * next skill to learn.
 */
#include "core/rules/standing.h"

#include <algorithm>

#include "core/game_observer.h"
#include "core/records/officer.h"
#include "core/records/ranks.h"
#include "framework/text/big5.h"

namespace tessaral {
namespace {

constexpr int kGiftedIntelligence = 90;
constexpr int kGiftedPolitics = 80;
constexpr PersonId kFirstSpecialPerson{492};
constexpr int kUnrankedSoldierCapacity = 8000;

struct TitleRecord {
    std::string_view name;
    int precedence;
};

// Indexed by OfficerTitle, so the rows must stay in the order of that enum. The precedences are
// all different, which GetOfficerTitleRank relies on.
constexpr TitleRecord kTitles[] = {
    {"君主"_big5, 10}, {"軍師"_big5, 8}, {"一般"_big5, 6}, {"修行"_big5, 5}, {"在野"_big5, 4},  {"未發現"_big5, 3},
    {"待命"_big5, 2},  {"死亡"_big5, 1}, {"將軍"_big5, 7}, {"太守"_big5, 9}, {"皇帝"_big5, 11},
};

/// Rulers and strategists lead as many as anybody can, and hold no rank.
bool IsAboveRanks(OfficerId officer) { return IsOfficerRuler(officer) || IsOfficerStrategist(officer); }

}  // namespace

// Both base values must reach their limit: intelligence 95 with politics 79 is not enough.
bool IsGiftedOfficer(OfficerId officer) {
    return GetOfficerBaseIntelligence(officer) >= kGiftedIntelligence &&
           GetOfficerBasePolitics(officer) >= kGiftedPolitics;
}

bool IsSpecialPerson(OfficerId officer) {
    return IsHistoricalOfficer(officer) && GetOfficerPortrait(officer) >= kFirstSpecialPerson;
}

bool IsHistoricalOfficer(OfficerId officer) {
    const PersonId person = GetOfficerPortrait(officer);
    return person.valid() && person.number() < kHistoricalPersonCount;
}

OfficerAbilities GetOfficerAbilities(OfficerId officer, AbilityBasis basis) {
    if (basis == AbilityBasis::kEffective) {
        return {GetOfficerIntelligence(officer), GetOfficerWar(officer), GetOfficerCharm(officer),
                GetOfficerPolitics(officer)};
    }
    const OfficerRecord& record = GetOfficerRecord(officer);
    return {record.intelligence, record.war, record.charm, record.politics};
}

int GetOfficerAverageAbility(OfficerId officer, AbilityBasis basis) {
    const auto [intelligence, war, charm, politics] = GetOfficerAbilities(officer, basis);
    // The division drops the remainder, so a sum of 301 gives 75.
    return (intelligence + war + charm + politics) / 4;
}

int GetOfficerMaxAbility(OfficerId officer, AbilityBasis basis) {
    const OfficerAbilities abilities = GetOfficerAbilities(officer, basis);
    return std::max({abilities.intelligence, abilities.war, abilities.politics});
}

// The ruler is tested first because he carries the governor flag as well. That flag outranks the
// status, so a strategist who governs is titled governor. The cast works because statuses and
// titles share their first eight numbers.
OfficerTitle GetOfficerTitleIndex(OfficerId officer) {
    if (IsOfficerRuler(officer)) return IsOfficerEmperor(officer) ? OfficerTitle::kEmperor : OfficerTitle::kRuler;
    return IsOfficerGovernor(officer) ? OfficerTitle::kGovernor : static_cast<OfficerTitle>(GetOfficerStatus(officer));
}

std::string_view GetTitleName(OfficerTitle title) { return kTitles[ToNumber(title)].name; }

int GetOfficerTitleRank(OfficerId officer) {
    const OfficerId ruler = GetOfficerRuler(officer);
    const bool of_ruling_clan = !IsNoOfficer(ruler) && AreOfficersSameClan(officer, ruler);
    // Doubling leaves room for the clan point without reaching the next title: a governor has 18,
    // or 19 if of the clan, and a ruler at least 20.
    return 2 * kTitles[ToNumber(GetOfficerTitleIndex(officer))].precedence + (of_ruling_clan ? 1 : 0);
}

// The first rank that fits is returned, so this depends on AllRanks giving the highest first.
RankId FindBestGeneralRank(OfficerId officer, bool even_if_held) {
    for (RankId rank : AllRanks()) {
        if (GetOfficerFame(officer) < GetRankRequiredFame(rank)) continue;
        if (even_if_held || IsNoOfficer(FindOfficerWithRank(GetOfficerForce(officer), rank))) return rank;
    }
    return kNoRank;
}

OfficerId FindOfficerWithRank(ForceId force, RankId rank) {
    for (OfficerId officer : AllOfficers()) {
        if (GetOfficerGeneralRank(officer) == rank && GetOfficerForce(officer) == force && IsOfficerInPlay(officer))
            return officer;
    }
    return kNoOfficer;
}

bool QualifiesForGeneralRank(OfficerId officer) {
    return !IsAboveRanks(officer) && !IsNoRank(FindBestGeneralRank(officer, /*even_if_held=*/true));
}

bool CanBePromoted(OfficerId officer) {
    // The best rank is taken even if somebody holds it, so a true result does not mean that the
    // post is vacant.
    return QualifiesForGeneralRank(officer) && !IsNoForce(GetOfficerForce(officer)) &&
           GetSoldierCapacity(officer) < GetRankSoldierLimit(FindBestGeneralRank(officer, /*even_if_held=*/true));
}

int GetSoldierCapacity(OfficerId officer) {
    // This comes before the rank is read, since a ruler or strategist without one would otherwise
    // get only 8000.
    if (IsAboveRanks(officer)) return kMaxOfficerSoldiers;
    const RankId rank = GetOfficerGeneralRank(officer);
    return IsNoRank(rank) ? kUnrankedSoldierCapacity : GetRankSoldierLimit(rank);
}

void LearnOfficerSkill(OfficerId officer, int index) {
    // The skill is looked up before the count moves on. LearnSkillsByExperience resumes from that
    // count, so `index` should equal it.
    const Skill skill = GetOfficerLearnableSkill(officer, index);
    IncrementOfficerSkillCount(officer);
    AddOfficerSkill(officer, skill);
    if (IsOfficerOfPlayerForce(officer)) GetGameObserver().OnSkillLearned(officer, skill);
}

// One call can teach several skills. With two learned and experience enough for indexes 2 and 3
// but not 4, he learns both and stops with a count of 4.
void LearnSkillsByExperience(OfficerId officer) {
    for (int index = GetOfficerSkillCount(officer); index < kLearnableSkillCount; ++index) {
        if (GetOfficerExperience(officer) < GetSkillThreshold(GetOfficerSkillRow(officer), index)) return;
        LearnOfficerSkill(officer, index);
    }
}

}  // namespace tessaral
