// The damage model: how many soldiers a blow costs, and how a loss divides into dead and wounded.
#pragma once

#include "battle/state/battle_state.h"

namespace tessaral {

enum class Combat { kMelee, kArrows };

/// The circumstances of one blow.
struct Blow {
    Combat combat = Combat::kMelee;
    /// The soldiers are divided by it: the larger, the less their number counts.
    int scale = 8;
    /// The units that join a combined attack beside the striking one. They strengthen its blow and weaken the answer.
    int other_attackers = 0;
    bool is_answer = false;
    /// Each officer's courage adds to his power.
    bool is_charge = false;
};

constexpr Blow kMeleeBlow{};
constexpr Blow kArrowShot{.combat = Combat::kArrows, .scale = 12};
constexpr Blow kChargeBlow{.scale = 12, .is_charge = true};

enum class PowerType { kMeleeDefence, kMeleeAttack, kBowDefence, kBowAttack };

int OfficerBattlePower(OfficerId officer, PowerType type, int bonus = 0);
/// Scales a power by the rating of the formation that the unit fights in.
int ApplyFormationFactor(OfficerId unit, int power, PowerType type);

/// The loss from the two powers and the two numbers of soldiers alone.
int ExchangeLoss(int attack, int defence, int attacker_soldiers, int scale, int target_soldiers);

/// Rattan armour stops arrows and softens blows; the water god's favour softens both in the rain.
int ApplyArmourFactor(OfficerId target, int loss, Combat combat);
/// The better cover shifts the loss by a thirty-second for each point.
int ApplyTerrainFactor(OfficerId attacker, OfficerId target, int loss, Combat combat);
/// Neighbours, range, armour, facings and ground, in that order.
int ApplyLossModifiers(OfficerId attacker, OfficerId target, int loss, const Blow& blow);

/// What the target would lose if the units had these numbers of soldiers: 1 to all of them, or 0 to no attackers.
int ComputeUnitLoss(OfficerId attacker, OfficerId target, int attacker_soldiers, int target_soldiers, const Blow& blow);
/// The same with the fighting soldiers that they have now.
int ExpectedUnitLoss(OfficerId attacker, OfficerId target, const Blow& blow);
int ExpectedArrowLoss(OfficerId attacker, OfficerId target);

enum class Critical { kNever, kPossible };

/// A famous attacker now and then doubles the loss.
void ApplyBattleLoss(OfficerId attacker, OfficerId victim, int loss, Critical critical);
/// More than half of those who fall are only wounded.
void ApplyLossWithWounded(OfficerId victim, int loss);
/// Strikes the blow, which may be critical.
void DealLoss(OfficerId attacker, OfficerId target, const Blow& blow);

/// A blow and the answer of those who are left.
void ExchangeMeleeLosses(OfficerId a, OfficerId b);
void ExchangeArrowLosses(OfficerId shooter, OfficerId target);

/// How many a fresh fire would wound.
int FireWounds(OfficerId unit);
/// Wounds them, and shows it.
void BurnUnitSoldiers(OfficerId unit);

}  // namespace tessaral
