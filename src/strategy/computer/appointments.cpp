/*
 * Fills the posts of a computer ruler's force: adviser, generals' ranks, governors and duties.
 * Ranks and duties are reconsidered in full in January, while other months fill free ranks and
 * give new duties to few officers. Duties are dealt city by city, and the count of diplomats in
 * the shared scratch record carries over from one city to the next, so the same record must be
 * passed for the whole force.
 */
#include "strategy/computer/appointments.h"

#include <algorithm>
#include <array>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/records/ranks.h"
#include "core/rules/governors.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "strategy/computer/temperament.h"
#include "strategy/rules/moves.h"
#include "strategy/rules/tasks.h"

namespace tessaral {
namespace {

constexpr int kTitleKeyOfKinship = 1000;
/// Who is no better than this at anything works in the fields.
constexpr int kLeastAptitude = 100;
// A fixed score, so an officer in a market city gets the special duty unless another aptitude
// reaches 120; a tie goes to the other duty.
constexpr int kAptitudeForMarket = 120;

bool IsJanuary() { return GetMonth() == 1; }

// Loyalty scales the merit but not the bonus for kinship. With charm 60, intelligence 80, fame
// 10000 and war 90 the merit is 12 + 16 + 20 + 90 + 100 = 238; at loyalty 50 that makes 119, or
// 1119 for a kinsman of the ruler.
int TitleKey(OfficerId officer) {
    const int merit = GetOfficerCharm(officer) / 5 + GetOfficerIntelligence(officer) / 5 +
                      GetOfficerFame(officer) / 500 + GetOfficerWar(officer) + 100;
    const int kinship = AreOfficersSameClan(officer, GetOfficerRuler(officer)) ? kTitleKeyOfKinship : 0;
    return PercentOf(merit, GetOfficerLoyalty(officer)) + kinship;
}

// A rank must raise the officer's present capacity; one that merely equals it is not worth taking.
bool WouldLeadMore(OfficerId officer, RankId rank) {
    return !IsNoRank(rank) && GetRankSoldierLimit(rank) > GetSoldierCapacity(officer);
}

/// The soldiers whom the loser may no longer lead go with the rank.
void ExchangeRanks(OfficerId winner, OfficerId loser) {
    // Kept aside because the next line overwrites the loser's rank.
    const RankId higher = GetOfficerGeneralRank(loser);
    SetOfficerGeneralRank(loser, GetOfficerGeneralRank(winner));
    SetOfficerGeneralRank(winner, higher);

    // The capacity is read after the exchange, so it is that of the lower rank. A loser with 10000
    // soldiers and a new capacity of 8000 passes on 2000, with his training and morale.
    const int surplus = GetOfficerSoldiers(loser) - GetSoldierCapacity(loser);
    if (surplus <= 0) return;
    AddOfficerSoldiers(winner, surplus, GetOfficerTraining(loser), GetOfficerMorale(loser));
    SubOfficerSoldiers(loser, surplus);
}

// Looks for the best rank whether held or not. A free one is left for PromoteToFreeRank, and a
// holder with an equal key keeps his.
void ClaimRankFromLesser(ForceId force, OfficerId officer) {
    const RankId rank = FindBestGeneralRank(officer, /*even_if_held=*/true);
    if (!WouldLeadMore(officer, rank)) return;
    const OfficerId holder = FindOfficerWithRank(force, rank);
    if (!IsNoOfficer(holder) && TitleKey(holder) < TitleKey(officer)) ExchangeRanks(officer, holder);
}

void PromoteToFreeRank(OfficerId officer) {
    if (!CanBePromoted(officer)) return;
    const RankId rank = FindBestGeneralRank(officer, /*even_if_held=*/false);
    if (WouldLeadMore(officer, rank)) SetOfficerGeneralRank(officer, rank);
}

/// At the highest level, a strategist with means to spare wants somebody to raise soldiers in every city.
bool WantsSoldierInEveryCity(const StrategicScratch& scratch) {
    // The divisions leave a wide margin: with a reserve of 1000 each, he needs at least 3003 gold
    // and 5005 provisions.
    return GetDifficulty() == kDifficultyHard && IsJanuary() && HasStrategistLeadership(scratch.force) &&
           GetForceGold(scratch.force) / 3 > scratch.gold_reserve &&
           GetForceProvisions(scratch.force) / 5 > scratch.provisions_reserve;
}

void EnsureMilitaryOfficer(CityId city) {
    if (HasOfficerForTask(city, {.duties = Duty::kMilitary})) return;
    OfficerList officers = CollectCityOfficers(OfficerFilter::kServing, city);
    // This must come before the sort, which would change who stands first.
    if (officers.empty() || IsOfficerRuler(officers.front())) return;
    SortOfficersByAttribute(officers, OfficerAttribute::kWar);
    SetOfficerDuty(officers.front(), Duty::kMilitary);
}

}  // namespace

void AppointComputerAdviser(ForceId force) {
    const OfficerId adviser = PickHighest(CollectForceOfficers(OfficerFilter::kVassals, force), GetOfficerIntelligence);
    if (IsNoOfficer(adviser)) return;
    SetForceAdvisor(force, adviser);

    const CityId capital = GetOfficerCity(GetForceRuler(force));
    // An adviser who is too tired or has already acted still gets the post, but stays in his city.
    if (GetOfficerCity(adviser) != capital && GetOfficerVigour(adviser) >= kMoveVigour && !HasOfficerActed(adviser)) {
        MoveOfficerToCity(adviser, capital);
    }
}

void GrantComputerTitles(ForceId force) {
    OfficerList officers = CollectForceOfficers(OfficerFilter::kServing, force);
    // Claims come first, in the order of the title key, so that the most deserving choose before
    // the others. The sorted order also serves for the free ranks below.
    if (IsJanuary()) {
        SortOfficersByKey(officers, TitleKey);
        for (OfficerId officer : officers) ClaimRankFromLesser(force, officer);
    }
    for (OfficerId officer : officers) PromoteToFreeRank(officer);
}

// Each diplomat already assigned lowers the score for diplomacy: politics 60 gives 120 for the
// first, 60 for the second and 40 for the third.
Duty ChooseComputerDuty(OfficerId officer, int diplomats) {
    struct Aptitude {
        Duty duty;
        int score;
    };
    const int politics = GetOfficerPolitics(officer);
    const std::array<Aptitude, 6> aptitudes{{
        {Duty::kMilitary, GetOfficerWar(officer) + GetOfficerFame(officer) / 200 + 30},
        {Duty::kPersonnel, politics + GetOfficerCharm(officer) / 2 + 20},
        {Duty::kPlots, GetOfficerIntelligence(officer) + politics / 2 + 10},
        {Duty::kDiplomacy, politics * 2 / (diplomats + 1)},
        {Duty::kDomestic, GetOfficerAverageAbilityOf(officer) * 5 / 3},
        {Duty::kSpecial, HasCityMarket(GetOfficerCity(officer)) ? kAptitudeForMarket : 0},
    }};
    // The first of equal scores wins, so the order of the rows above decides ties.
    const Aptitude best = *std::max_element(aptitudes.begin(), aptitudes.end(),
                                            [](const Aptitude& a, const Aptitude& b) { return a.score < b.score; });
    return best.score < kLeastAptitude ? Duty::kDomestic : best.duty;
}

void AssignComputerGovernorAndDuties(StrategicScratch& scratch, CityId city) {
    ChooseCityGovernor(city);
    for (OfficerId officer : CollectCityOfficers(OfficerFilter::kVassals, city)) {
        // Outside January, officers who hold another duty keep it.
        if (!IsJanuary() && GetOfficerDuty(officer) != Office::kSpecial) continue;
        const Duty duty = ChooseComputerDuty(officer, scratch.diplomats_assigned);
        SetOfficerDuty(officer, duty);
        if (duty == Duty::kDiplomacy) ++scratch.diplomats_assigned;
    }
    // Comes last because it looks at the duties just given and steps in only if none of them is
    // military.
    if (WantsSoldierInEveryCity(scratch)) EnsureMilitaryOfficer(city);
}

}  // namespace tessaral
