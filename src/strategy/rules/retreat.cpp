/*
 * Settles whether the defenders abandon the city under attack, and carries out the flight.
 * DecideDefenderRetreat lists what is possible, then gets a plan from the player through the
 * presenter or from the computer's rule; no plan means that they stand and fight. With a plan, the
 * officers flee or are captured first, then the people may follow, and last the city may be sacked
 * and burnt. The prestige measured at the start is handed down through these steps. A plan without
 * an escape city means capture for every officer.
 */
#include "strategy/rules/retreat.h"

#include <algorithm>

#include "battle/rules/withdrawal.h"
#include "battle/state/sides.h"
#include "core/game_observer.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/invasion.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/territory.h"
#include "core/rules/turn_random.h"
#include "framework/base/random.h"
#include "strategy/rules/armies.h"
#include "strategy/rules/development.h"

namespace tessaral {
namespace {

/// From this prestige on the people may follow their ruler; below it he may think of fire.
constexpr int kBelovedPrestige = 500;
constexpr int kPopulationToLeadAway = 500;
/// The computer stands against anything less than so many times its own number.
constexpr int kHopelessOdds = 4;
constexpr int kDisarrayPercent = 30;
/// An officer this strong or this clever always gets away.
constexpr int kUncatchableAbility = 90;
constexpr int kBurntPercent = 80;
constexpr int kBurntPopulationPercent = 10;
constexpr int kMaxRebuildingAid = 10000;
constexpr int kPrestigeToRebuild = 300;
constexpr int kProvisionsPerReputation = 1000;

// Names no officer, so the answer belongs to the month and not to a person.
bool RollForTheMonth(int percent) { return TurnChancePercent(percent, kNoOfficer, kNoOfficer); }

/// The people's wish to follow rises from 1% at the beloved prestige to 51% at the highest.
RetreatOptions ListRetreatOptions(int prestige) {
    const CityId city = BattleCity();
    const OfficerId first_officer = GetCityOfficerHead(city);
    // The ways of escape are those of the first officer in the city; with nobody there, there are
    // none.
    return {.has_soldiers = !ListDefenceCandidates(city).empty(),
            .escape_cities = IsNoOfficer(first_officer) ? CityList{} : ListRetreatCities(first_officer),
            .people_would_follow = prestige >= kBelovedPrestige && RollForTheMonth((prestige - 490) / 10) &&
                                   GetCityPopulation(city) >= kPopulationToLeadAway,
            .may_burn = prestige < kBelovedPrestige};
}

/// A computer ruler burns what he leaves with at most 10% chance, and never from a prestige of 460 up, so that the
/// beloved never do.
std::optional<RetreatPlan> ChooseComputerRetreat(const RetreatOptions& options, int prestige) {
    const CityList& cities = options.escape_cities;
    // With nowhere to go the computer still returns a plan, an empty one, which gives up the city.
    // DecideDefenderRetreat has by then turned away the case of officers with soldiers and no
    // escape.
    if (cities.empty()) return RetreatPlan{};
    const CityId escape_city = cities[RandomBelow(static_cast<int>(cities.size()))];
    // With an estimated 5000 defenders it stands against 19999 attackers and leaves before 20000.
    if (kHopelessOdds * EstimateDefenceSoldiers(BattleCity()) > AttackingCampSoldiers()) return std::nullopt;
    return RetreatPlan{.escape_city = escape_city,
                       .people_follow = options.people_would_follow && RollForTheMonth(prestige / 10),
                       .burn = RollForTheMonth(SubFloorZero(509, prestige) / 50)};
}

std::optional<RetreatPlan> ChoosePlayerRetreat(const RetreatOptions& options, InvasionPresenter& presenter) {
    // The presenter may return no plan, which means a stand. Without soldiers the player gets no
    // choice, and the empty plan has all his officers captured.
    if (options.has_soldiers) return presenter.ChooseRetreat(options);
    presenter.ReportDefenceless();
    return RetreatPlan{};
}

/// Only those who linger for the people or for the fire can be overtaken.
int GetCaptureChance(OfficerId officer, const RetreatPlan& plan) {
    if (IsNoCity(plan.escape_city)) return kPercent;
    // The better of the two abilities counts. War 60 and intelligence 75 leave a risk of 15, which
    // makes 5% when the people follow and 3% when the city burns.
    const int risk =
        SubFloorZero(kUncatchableAbility, std::max(GetOfficerWar(officer), GetOfficerIntelligence(officer)));
    if (plan.people_follow) return risk / 3;
    return plan.burn ? risk / 5 : 0;
}

void FleeOrBeTaken(OfficerId officer, const RetreatPlan& plan, InvasionPresenter& presenter) {
    // The disarray comes before the capture roll, so captives suffer it too: training of 70 falls
    // to 49.
    SubOfficerTraining(officer, PercentOf(GetOfficerTraining(officer), kDisarrayPercent));
    SubOfficerMorale(officer, PercentOf(GetOfficerMorale(officer), kDisarrayPercent));
    if (ChancePercent(GetCaptureChance(officer, plan))) {
        RemoveOfficerFromCity(BattleCity(), officer);
        AddToSidePrisoners(Side::kAttacker, officer);
        if (IsPlayerForce(BattleAttacker()) || IsPlayerForce(BattleDefender())) presenter.ReportCapture(officer);
        return;
    }
    // Must be asked before the move, because the arrival can give an unowned city its owner.
    const bool unowned = IsCityUnowned(plan.escape_city);
    MoveOfficerToCity(officer, plan.escape_city);
    if (unowned) GetGameObserver().OnCityChangedHands(plan.escape_city);
}

OfficerId PickRandomInvader() {
    const OfficerList invaders = GetSideUnits(Side::kAttacker);
    // Needs at least one unit on the attacker's side.
    return invaders[RandomBelow(static_cast<int>(invaders.size()))];
}

void MovePeopleWithRetreat(CityId escape_city, int defender_prestige, InvasionPresenter& presenter) {
    const ForceId defender = BattleDefender();
    // A prestige of 500 takes 20% of the people along, and 1000 takes 30%.
    const int followers = PercentOf(GetCityPopulation(BattleCity()), defender_prestige / 50 + 10);
    SubCityPopulation(BattleCity(), followers);
    AddCityPopulation(escape_city, followers);
    // The gain shrinks as the reputation grows: 400 earns 30 points, and from 1000 on there is
    // nothing to earn.
    AddForceReputation(defender, SubFloorZero(50, GetForceReputation(defender) / 20));
    if (IsPlayerForce(BattleAttacker())) presenter.ReportPeopleGone(PickRandomInvader());
}

int ReputationLossForRetreat(ForceId force) {
    const int reputation = GetForceReputation(force);
    // From a reputation of 1000 a player loses 220, a computer ruler 76.
    return IsPlayerForce(force) ? reputation / 5 + 20 : reputation / 15 + 10;
}

void SackCity(CityId city, ForceId force) {
    // A ruler's war of 80 lets him carry off 71%; at 10 or less it is 1%.
    const int share = SubFloorZero(GetOfficerWar(GetForceRuler(force)), 10) + 1;
    const int size = IntSqrt(GetCityPopulation(city));
    // The loot has to be reckoned before the burning below, which lowers the commerce, fields and
    // population it is drawn from. A population of 90000 and commerce of 400 give 20000, or 14200
    // gold at a share of 71%.
    AddForceGold(force, PercentOf(MulDiv(size, GetCityCommerce(city), 6), share));
    AddForceProvisions(force, PercentOf(MulDiv(size, GetCityDevelopment(city), 4), share));
    SubForceReputation(force, ReputationLossForRetreat(force));

    for (const DevelopmentRow& row : kDevelopmentTable) {
        SubCityAttribute(city, row.value, PercentOf(GetCityAttribute(city, row.value), kBurntPercent));
    }
    SubCityPopulation(city, PercentOf(GetCityPopulation(city), kBurntPopulationPercent));
}

/// The army's baggage is the first to be opened.
void PayRebuildingAid(const RebuildingAid& aid) {
    const ForceId attacker = BattleAttacker();
    SubForceGold(attacker, aid.gold);
    // The baggage is joined to the force's stores before the aid is taken, so the aid may exceed
    // either one. Stores of 2000 and baggage of 5000 can pay 6000 and keep 1000.
    AddForceProvisions(attacker, GetSideProvisions(Side::kAttacker));
    SetSideProvisions(Side::kAttacker, 0);
    SubForceProvisions(attacker, aid.provisions);
}

/// Gives what the aid counts for: the computer's goes twice as far as a player's.
RebuildingAid CollectRebuildingAid(int defender_prestige, InvasionPresenter& presenter) {
    const ForceId attacker = BattleAttacker();
    const int gold = GetForceGold(attacker);
    // Counts the baggage as well, to match what PayRebuildingAid will draw on.
    const int provisions = GetForceProvisions(attacker) + GetSideProvisions(Side::kAttacker);
    if (IsPlayerForce(attacker)) {
        const RebuildingAid most{std::min(kMaxRebuildingAid, gold), std::min(kMaxRebuildingAid, provisions)};
        const std::optional<RebuildingAid> aid = presenter.AskForRebuildingAid(PickRandomInvader(), most);
        // A player who declines pays nothing, his baggage stays with the army, and the aid counts
        // as zero.
        if (aid) PayRebuildingAid(*aid);
        return aid.value_or(RebuildingAid{});
    }
    // The computer helps only a city whose lost ruler had a prestige of 300 or more, and only if
    // it can pay in full. For 400 it pays 2000 of each, and 4000 of each is counted.
    const int amount = 5 * defender_prestige;
    if (defender_prestige < kPrestigeToRebuild || gold < amount || provisions < amount) return {};
    PayRebuildingAid({amount, amount});
    return {2 * amount, 2 * amount};
}

/// The people blame the conqueror too, unless he feeds them.
void BurnAbandonedCity(int defender_prestige, InvasionPresenter& presenter) {
    const CityId city = BattleCity();
    // The sack must come first, since the aid restores a part of what is left after it.
    SackCity(city, BattleDefender());

    const RebuildingAid aid = CollectRebuildingAid(defender_prestige, presenter);
    for (const DevelopmentRow& row : kDevelopmentTable) {
        // An attribute of 500 is burnt down to 100. Aid of 4000 gold then adds 40% of twice that,
        // so it ends at 180; 10000 gold brings it to 300.
        AddCityAttribute(city, row.value, PercentOf(2 * GetCityAttribute(city, row.value), aid.gold / 100));
    }
    // Each full 1000 provisions earns a point of reputation; below the first 1000 the conqueror
    // loses as if he had retreated himself.
    if (aid.provisions >= kProvisionsPerReputation) {
        AddForceReputation(BattleAttacker(), aid.provisions / kProvisionsPerReputation);
    } else {
        SubForceReputation(BattleAttacker(), ReputationLossForRetreat(BattleAttacker()));
    }
}

}  // namespace

bool DecideDefenderRetreat(InvasionPresenter& presenter) {
    // Taken before the flight: an empty city that the officers flee into changes it, and the people and the
    // conqueror judge the ruler as he was.
    const int prestige = GetForcePrestige(BattleDefender());
    const RetreatOptions options = ListRetreatOptions(prestige);
    // Listed once before anybody leaves, as the flight takes officers out of the city while the
    // loop below runs.
    const OfficerList officers = CollectCityOfficers(OfficerFilter::kServing, BattleCity());
    const bool player = IsPlayerForce(BattleDefender());
    if (options.has_soldiers) {
        // Officers who have soldiers but no way out must fight.
        if (!officers.empty() && options.escape_cities.empty()) return false;
        // Soldiers without a serving officer leave the player a plain yes or no. Nobody has to
        // flee, so no plan is made.
        if (officers.empty() && player) return presenter.WillGiveUpEmptyCity();
    }
    const std::optional<RetreatPlan> plan =
        player ? ChoosePlayerRetreat(options, presenter) : ChooseComputerRetreat(options, prestige);
    if (!plan) return false;

    presenter.ShowRetreat(options, *plan);
    for (OfficerId officer : officers) FleeOrBeTaken(officer, *plan, presenter);
    if (plan->people_follow) MovePeopleWithRetreat(plan->escape_city, prestige, presenter);
    if (plan->burn) BurnAbandonedCity(prestige, presenter);
    return true;
}

}  // namespace tessaral
