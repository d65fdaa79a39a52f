/*
 * Sets up the battle for a city, from the departure of the invaders to the flag that marks the
 * battle as pending. The armies are sent in turn: the attacker, his partner in a joint operation,
 * then an ally of the defender and the defender himself, unless he gives the city up. Most steps
 * take the city and the two main forces from the shared battle records, so these must be filled
 * first. The presenter is asked wherever a player has a decision to make; the computer's choices
 * are made here.
 */
#include "strategy/rules/invasion.h"

#include <algorithm>

#include "battle/state/sides.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/invasion.h"
#include "core/records/officer.h"
#include "core/rules/network.h"
#include "core/rules/queries.h"
#include "core/rules/relations.h"
#include "core/rules/strength.h"
#include "framework/base/random.h"
#include "strategy/rules/armies.h"
#include "strategy/rules/formation_choice.h"
#include "strategy/rules/reach.h"
#include "strategy/rules/retreat.h"

namespace tessaral {
namespace {

constexpr int kHostilityOfInvasion = 50;
constexpr int kShameOfBrokenPromise = 30;
constexpr int kShameOfRefusedAid = 15;
/// An envoy who brings no help is back after so many days.
constexpr int kLoneEnvoyDays = 5;

/// The computer takes the candidates as they come.
void TakeFirstCandidates(const OfficerList& candidates, int limit, FormationAim aim, ArmyRecord& army) {
    army.officers = candidates;
    if (std::ssize(candidates) > limit) army.officers.resize(limit);
    for (OfficerId officer : army.officers) SetOfficerFormation(officer, ChooseUnitFormation(officer, army.city, aim));
}

/// Allies eat from the provisions of the side that they help.
void SendAlliedArmy(ForceId force, ArmySide side, OfficerList candidates, InvasionPresenter& presenter) {
    ArmyRecord army{.force = force, .city = BattleCity(), .side = side};
    if (IsPlayerForce(force)) {
        presenter.ChooseArmy(candidates, kMaxAlliedArmyOfficers, army);
    } else {
        SortOfficersByKey(candidates, OfficerStrengthAtTarget);
        TakeFirstCandidates(candidates, kMaxAlliedArmyOfficers, FormationAim::kAdvance, army);
    }
    SendArmy(army);
}

void JoinJointOperationPartner(InvasionPresenter& presenter) {
    const ForceId attacker = BattleAttacker();
    const ForceId partner = GetJointOpPartner(attacker);
    if (IsNoForce(partner) || GetJointOpTarget(attacker) != BattleCity()) return;
    // The agreement names an owner as well as a city. If somebody else defends the city now, the
    // partner is released without shame.
    if (GetJointOpTargetOwner(attacker) != BattleDefender()) return;
    const CityList cities = ListJoiningCitiesOfForce(attacker, partner, BattleCity());
    // With no city to join from, the partner is excused. If he has such a city but no officer to
    // send, the promise counts as broken below.
    if (cities.empty()) return;

    const OfficerList candidates = ListArmyCandidates(ArmyFilter::kNoGovernors, BattleCity(), cities);
    const bool joins = IsPlayerForce(partner) ? presenter.WillJoinAttack(partner, !candidates.empty())
                                              : !candidates.empty() && !AreForcesAllied(partner, BattleDefender());
    if (joins) {
        SendAlliedArmy(partner, ArmySide::kAttackerPartner, candidates, presenter);
    } else {
        SubForceReputation(partner, kShameOfBrokenPromise);
    }
}

/// The strongest unit stays to hold the walls; the second carries the message.
std::optional<AidRequest> ChooseComputerAidRequest(ForceList allies) {
    // A computer ally who is also allied to the attacker would refuse in GatherDefenderAllies, so
    // the envoy is not wasted on him.
    std::erase_if(allies, [](ForceId ally) { return AreForcesAllied(ally, BattleAttacker()); });
    if (allies.empty()) return std::nullopt;
    const ForceId ally = allies[RandomBelow(static_cast<int>(allies.size()))];
    OfficerList officers = CollectCityOfficers(OfficerFilter::kServing, BattleCity());
    SortOfficersByAttribute(officers, OfficerAttribute::kSoldiers);
    // Needs at least two serving officers in the city.
    return AidRequest{ally, officers[1]};
}

/// Gives the envoy whom the defender sent, whether help comes or not.
OfficerId GatherDefenderAllies(InvasionPresenter& presenter) {
    const CityId city = BattleCity();
    const ForceList allies = ListAidingForces(city);
    const OfficerList envoys = ListArmyCandidates(ArmyFilter::kAnybody, city, {city});
    // One officer must be able to leave with the message while another stays behind.
    if (allies.empty() || envoys.size() < 2) return kNoOfficer;
    const std::optional<AidRequest> request =
        IsPlayerForce(BattleDefender()) ? presenter.ChooseAidRequest(allies, envoys) : ChooseComputerAidRequest(allies);
    if (!request) return kNoOfficer;

    const ForceId ally = request->ally;
    const OfficerList candidates =
        ListArmyCandidates(ArmyFilter::kNoGovernors, city, ListAidingCitiesOfForce(ally, city));
    const bool comes = IsPlayerForce(ally) ? presenter.WillAidDefence(*request, !candidates.empty())
                                           : !candidates.empty() && !AreForcesAllied(ally, BattleAttacker());
    if (comes) {
        SendAlliedArmy(ally, ArmySide::kDefenderAlly, candidates, presenter);
    } else {
        SubForceReputation(ally, kShameOfRefusedAid);
    }
    // Returned even after a refusal, because he has made the journey and will be late for the
    // battle either way.
    return request->envoy;
}

/// He comes back with the nearest of the ally's units.
void DelayEnvoy(OfficerId envoy) {
    SetUnitArrivalDelay(envoy, kLoneEnvoyDays);
    int fewest_days = kBattleDays;
    for (OfficerId helper : GetSideUnits(Side::kDefenderAlly)) {
        const int days = RouteStepsBetweenCities(GetOfficerCity(helper), BattleCity()) * kMarchDaysPerStep;
        // Skips helpers with a negative number of days and those who would not arrive within the
        // battle, as well as those no nearer than the best so far.
        if (days < 0 || days >= fewest_days) continue;
        fewest_days = days;
        SetUnitArrivalDelay(envoy, days);
        SetUnitZone(envoy, GetUnitZone(helper));
    }
}

/// Still without officers.
ArmyRecord MakeDefendingArmy() {
    return {.force = BattleDefender(),
            .city = BattleCity(),
            .side = ArmySide::kDefender,
            .provisions = std::min(kMaxArmyProvisions, GetForceProvisions(BattleDefender()))};
}

void BuildDefendingArmy(OfficerId envoy, InvasionPresenter& presenter) {
    ArmyRecord army = MakeDefendingArmy();
    army.envoy = envoy;
    OfficerList candidates = ListDefenceCandidates(army.city);
    SortOfficersByKey(candidates, OfficerStrengthAtTarget);
    // Puts the envoy first, so that the cut to the allowed number cannot drop him, and leaves the
    // others in their order of strength.
    std::stable_partition(candidates.begin(), candidates.end(), [=](OfficerId officer) { return officer == envoy; });

    if (IsPlayerForce(army.force)) {
        presenter.ChooseArmy(candidates, kMaxArmyOfficers, army);
    } else {
        TakeFirstCandidates(candidates, kMaxArmyOfficers, FormationAim::kHold, army);
    }
    SendArmy(army);
    if (!IsNoOfficer(envoy)) DelayEnvoy(envoy);
}

/// The settlement wants a defending side, if only an empty one.
void OccupyAbandonedCity() {
    SendArmy(MakeDefendingArmy());
    SetWinningCamp(Camp::kAttackers);
}

/// The battle opens on the day when the first invader arrives.
void AlignArmyArrivalDays() {
    int first_day = kBattleDays;
    for (OfficerId invader : GetSideUnits(Side::kAttacker))
        first_day = std::min(first_day, GetUnitArrivalDelay(invader));
    for (OfficerId unit : ListUnitsOfRelatedSides(Side::kAttacker, Relation::kEveryone)) {
        SetUnitArrivalDelay(unit, std::max(0, GetUnitArrivalDelay(unit) - first_day));
    }
    SetBattleDay(first_day);
}

/// Nobody manoeuvres in an unseen battle, so striking power is all that counts.
void ChooseComputerFormations() {
    for (OfficerId unit : ListUnitsOfRelatedSides(Side::kAttacker, Relation::kEveryone)) {
        SetOfficerFormation(unit, ChooseUnitFormation(unit, BattleCity(), FormationAim::kAssault));
    }
}

}  // namespace

// The order matters. The records are cleared before the city and the forces are entered, and the
// attackers are sent before the defender decides whether to retreat. Arrival days are aligned only
// when the last army has been sent, since that step shifts the units of both camps together.
void ExecuteInvasion(const ArmyRecord& attackers, InvasionPresenter& presenter) {
    ResetBattleRecords();
    SetBattleCity(attackers.city);
    SetBattleDefender(GetCityOwner(attackers.city));
    SetBattleAttacker(attackers.force);
    UseForceCommands(attackers.force, 1);

    SendArmy(attackers);
    presenter.ShowDeparture();
    JoinJointOperationPartner(presenter);
    // Follows the partner's decision, so that the number can include his men.
    if (IsPlayerForce(BattleDefender())) presenter.AnnounceArmySize(AttackingCampSoldiers());

    if (DecideDefenderRetreat(presenter)) {
        OccupyAbandonedCity();
    } else {
        presenter.ShowAttack();
        // The inner call finishes first, so the ally's units exist when the envoy's delay is
        // worked out from them.
        BuildDefendingArmy(GatherDefenderAllies(presenter), presenter);
    }

    AlignArmyArrivalDays();
    AddForceHostility(BattleDefender(), BattleAttacker(), kHostilityOfInvasion);
    // Replaces the formations chosen when the armies were made up, including those the defender
    // took to hold the city.
    if (!BattleHasHumanSide()) ChooseComputerFormations();
    SetStateFlag(StateFlag::kBattlePending);
}

bool BattleHasHumanSide() {
    // A battle that is to be watched counts as having a human side even if computers fight it, so
    // its armies keep the formations they set out in.
    return TestOptionFlag(Option::kWatchBattles) ||
           std::any_of(kAllSides.begin(), kAllSides.end(), IsSidePlayerControlled);
}

}  // namespace tessaral
