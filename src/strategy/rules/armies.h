// Who can march to a battle, what an army needs, and its departure.
#pragma once

#include "core/records/army.h"
#include "core/records/bit_mask.h"
#include "core/records/ids.h"

namespace tessaral {

/// Demands besides those that always hold: he leads soldiers, and arrives before the battle's last days.
enum class ArmyFilter {
    kAnybody = 0,
    kFresh = 1,        ///< Has not acted this month, and has the vigour for an invasion.
    kNoGovernors = 2,  ///< For those who only lend a hand.
    kStrongUnits = 4,  ///< 2,000 soldiers, or 10,000 for a ruler.
    kMarkTired = 8,    ///< With kFresh: the tired are listed, but unselectable.
};
template <>
inline constexpr bool kIsBitMask<ArmyFilter> = true;

constexpr int kInvasionVigour = 40;

/// Also sets or clears his unselectable mark.
bool PassesArmyFilter(OfficerId officer, CityId target, ArmyFilter filter);
/// City by city, in the order given.
OfficerList ListArmyCandidates(ArmyFilter filter, CityId target, const CityList& cities);
/// Those of its owner who could stand in its defence.
OfficerList ListDefenceCandidates(CityId city);

/// The soldiers of the ten largest units that could defend it.
int EstimateDefenceSoldiers(CityId city);
/// Enough for thirty days.
int ArmyProvisionNeed(const ArmyRecord& army);

/// The army leaves its cities with its provisions, and becomes a side of the battle for BattleCity.
void SendArmy(const ArmyRecord& army);
/// Those of the attacker and his partner, once they have been sent.
int AttackingCampSoldiers();

}  // namespace tessaral
