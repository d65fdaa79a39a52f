/*
 * Picks the officers who can march to a battle, reckons their strength and needs, and turns a
 * finished army into a side of the battle. A single filter serves invaders, helpers and defenders,
 * with the flags adding demands to the basic ones. SendArmy moves the provisions from force to
 * side, then takes each officer from his city and makes him a battle unit. BattleCity must be set
 * before that, because the units' approach is worked out from it.
 */
#include "strategy/rules/armies.h"

#include <algorithm>

#include "battle/state/sides.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/force.h"
#include "core/records/invasion.h"
#include "core/records/officer.h"
#include "core/rules/network.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/rules/strength.h"
#include "strategy/rules/reach.h"
#include "strategy/rules/tasks.h"

namespace tessaral {
namespace {

constexpr int kLongestMarchDays = 28;
constexpr int kStrongUnitSoldiers = 2000;
constexpr int kStrongRulerSoldiers = 10000;
constexpr int kInvaderExperience = 200;
constexpr int kCalledUpExperience = 100;
constexpr int kSoldiersPerDailyRation = 150;

bool LeadsStrongUnit(OfficerId officer) {
    return GetOfficerSoldiers(officer) >= (IsOfficerRuler(officer) ? kStrongRulerSoldiers : kStrongUnitSoldiers);
}

bool ArrivesInTime(OfficerId officer, CityId target) {
    const int days = MarchDaysFromCity(officer, target);
    // A negative count is turned down as well as a march that is too long.
    return days >= 0 && days <= kLongestMarchDays;
}

/// Only the invader's own officers spend their month on it.
void EarnMarchExperience(OfficerId officer, ArmySide side) {
    if (side == ArmySide::kAttacker) return OfficerPerformTask(officer, kInvasionVigour, kInvaderExperience);
    AddOfficerExperience(officer, kCalledUpExperience);
    LearnSkillsByExperience(officer);
}

/// A governor keeps his flag, so that he resumes the post when he comes home.
void LeaveCity(OfficerId officer) {
    const bool governor = IsOfficerGovernor(officer);
    UnlinkOfficerFromCity(GetOfficerCity(officer), officer);
    if (governor) SetOfficerGovernor(officer);
}

void CreateBattleUnit(OfficerId officer, ArmySide side) {
    // The neighbour's index is used directly as the zone, so the order of the zones must match the
    // numbering of a city's neighbours.
    AddBattleUnit(officer, side, MarchDaysToTarget(officer),
                  static_cast<Zone>(ApproachNeighbourIndex(officer, BattleCity())));
}

}  // namespace

bool PassesArmyFilter(OfficerId officer, CityId target, ArmyFilter filter) {
    // Cleared before the first test, so that a mark left by an earlier listing goes even if he is
    // turned down now.
    ClearOfficerUnselectable(officer);
    if (GetOfficerSoldiers(officer) == 0 || !ArrivesInTime(officer, target)) return false;
    if (HasAny(filter, ArmyFilter::kNoGovernors) && IsOfficerGovernor(officer)) return false;
    if (HasAny(filter, ArmyFilter::kStrongUnits) && !LeadsStrongUnit(officer)) return false;
    // Without kFresh the tests end here, so kMarkTired alone has no effect.
    if (!HasAny(filter, ArmyFilter::kFresh)) return true;
    if (HasOfficerActed(officer)) return false;
    if (GetOfficerVigour(officer) >= kInvasionVigour) return true;
    // Only low vigour can be shown as unselectable; an officer who has already acted was dropped
    // above.
    if (!HasAny(filter, ArmyFilter::kMarkTired)) return false;
    SetOfficerUnselectable(officer);
    return true;
}

OfficerList ListArmyCandidates(ArmyFilter filter, CityId target, const CityList& cities) {
    OfficerList candidates;
    for (CityId city : cities) {
        for (OfficerId officer : CollectCityOfficers(OfficerFilter::kServing, city)) {
            if (PassesArmyFilter(officer, target, filter)) candidates.push_back(officer);
        }
    }
    return candidates;
}

OfficerList ListDefenceCandidates(CityId city) {
    // No extra demands: governors, tired officers and those who have acted can all defend, from
    // any connected city of the owner.
    return ListArmyCandidates(ArmyFilter::kAnybody, city, ListConnectedOwnCities(city));
}

int EstimateDefenceSoldiers(CityId city) {
    OfficerList defenders = ListDefenceCandidates(city);
    SortOfficersByAttribute(defenders, OfficerAttribute::kSoldiers);
    // The cut relies on the sort before it. With twelve defenders the two smallest units fall
    // away, because only one army's worth of officers can fight.
    if (defenders.size() > kMaxArmyOfficers) defenders.resize(kMaxArmyOfficers);
    return SumOfficerSoldiers(defenders);
}

int ArmyProvisionNeed(const ArmyRecord& army) {
    // The 1 added covers the remainder of the division: 10,000 soldiers need 66 + 1 = 67 a day,
    // which makes 2,010 for thirty days. Even a tiny army gets one ration a day.
    const int daily_rations = SumOfficerSoldiers(army.officers) / kSoldiersPerDailyRation + 1;
    return std::min(kMaxArmyProvisions, daily_rations * kBattleDays);
}

void SendArmy(const ArmyRecord& army) {
    SubForceProvisions(army.force, army.provisions);
    SetSideProvisions(army.side, army.provisions);
    SetSideForce(army.side, army.force);

    OfficerList officers = army.officers;
    // Works on a copy, so the army record keeps its own order. Officers of the same city leave one
    // after another.
    SortOfficersByAttribute(officers, OfficerAttribute::kCity);
    for (OfficerId officer : officers) {
        EarnMarchExperience(officer, army.side);
        SetOfficerInArmy(officer);
        LeaveCity(officer);
        CreateBattleUnit(officer, army.side);
    }
}

int AttackingCampSoldiers() { return SumOfficerSoldiers(ListUnitsOfRelatedSides(Side::kAttacker, Relation::kFriends)); }

}  // namespace tessaral
