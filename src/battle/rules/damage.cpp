/*
 * Works out how many soldiers a blow or a flight of arrows costs, and takes them from the victim.
 * ComputeUnitLoss turns officers and formations into attack and defence power, lets ExchangeLoss
 * make a raw loss of them, and adjusts it for neighbours, range, armour, facing and ground. The
 * Expected functions stop there and change nothing. DealLoss goes on to ApplyBattleLoss, which may
 * double the loss, and ApplyLossWithWounded, which splits it into dead and wounded. Defeat is left
 * to the callers.
 */
#include "battle/rules/damage.h"

#include <algorithm>

#include "battle/presenter/presenter.h"
#include "battle/rules/abilities.h"
#include "battle/rules/facing.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

constexpr int kPowerPerPoint = 50;
constexpr int kChargePowerPerValour = 100;
/// Formation ratings are in sixteenths.
constexpr int kFullRating = 16;
/// An archer is reckoned to stand on ground of this cover, wherever he is.
constexpr int kArcherCover = 6;
constexpr int kCoverSteps = 32;
constexpr int kMaxCriticalChance = 7;
constexpr int kLeastFireWounds = 100;

int Rating(const FormationRatings& ratings, PowerType type) {
    switch (type) {
        case PowerType::kMeleeDefence: return ratings.defence;
        case PowerType::kMeleeAttack: return ratings.attack;
        case PowerType::kBowDefence: return ratings.bow_defence;
        case PowerType::kBowAttack: break;
    }
    return ratings.bow_attack;
}

// The valour bonus of a charge is added before the formation factor, so a good formation enlarges
// it too. ComputeUnitLoss uses this for both sides, so in a charge the defender's valour counts as
// well.
int Power(OfficerId unit, PowerType type, const Blow& blow) {
    const int bonus = blow.is_charge ? GetOfficerValour(unit) * kChargePowerPerValour : 0;
    return ApplyFormationFactor(unit, OfficerBattlePower(unit, type, bonus), type);
}

/// Ten times the square root, so that whole numbers keep one decimal.
int RootTenths(int n) { return IntSqrt(100 * n); }

int CountAdjacent(OfficerId unit, Relation relation) {
    return static_cast<int>(ListAdjacentUnits(unit, relation).size());
}

// Enemies around the target raise the loss and friends beside it lower it, both by square root:
// four enemies and no friends double it, while one enemy and three friends halve it. A peerless
// officer counts as facing one enemy, however many there are.
int ApplyNeighbourFactor(OfficerId target, int loss, const Blow& blow) {
    const int enemies = OfficerHasBattleSkill(target, Skill::kPeerless) ? 0 : CountAdjacent(target, Relation::kEnemies);
    loss = loss * RootTenths(std::max(enemies, 1)) / RootTenths(CountAdjacent(target, Relation::kFriends) + 1);
    const int help = loss * blow.other_attackers / 6;
    return blow.is_answer ? loss - help : loss + help;
}

int ApplyRangeFactor(OfficerId attacker, OfficerId target, int loss) {
    // The floor of 1 keeps the divisor above zero. At distance 4 the loss is halved, and at
    // distance 2 a loss of 280 becomes 280 * 10 / 14 = 200.
    const int distance = IsQuickBattle() ? 1 : std::max(UnitDistance(attacker, target), 1);
    return loss * RootTenths(1) / RootTenths(distance);
}

/// Has neither flanks nor a back.
bool FacesAllRound(OfficerId unit) {
    return IsUnitWithoutFormation(unit) || IsUnitInFormation(unit, Formation::kSquare);
}

int ApplyFacingFactor(OfficerId attacker, OfficerId target, int loss) {
    if (!IsUnitOnMap(attacker) || !IsUnitOnMap(target)) return loss;
    const bool attacker_faces_target = GetUnitFacing(attacker) == DirectionBetweenUnits(attacker, target);
    // Tested before FacesAllRound, because a confused unit has lost its formation and would
    // otherwise strike back at full strength.
    if (!attacker_faces_target && IsUnitConfused(attacker)) return loss / 2;

    // Whoever is caught looking the wrong way suffers more from a blow, and answers it more weakly.
    const OfficerId exposed = attacker_faces_target ? target : attacker;
    if (FacesAllRound(exposed)) return loss;
    // Equal facings mean that one unit has the other at its back. A loss of 600 becomes 900 for
    // the one struck from behind, and its own answer falls from 600 to 300.
    if (GetUnitFacing(attacker) == GetUnitFacing(target)) return attacker_faces_target ? loss * 3 / 2 : loss / 2;
    // A blow from the side turns 600 into 800, and the answer into 400, unless the exposed unit
    // stands in the yoke formation.
    if (ArePerpendicular(GetUnitFacing(attacker), GetUnitFacing(target)) &&
        !IsUnitInFormation(exposed, Formation::kYoke)) {
        return attacker_faces_target ? loss * 4 / 3 : loss * 2 / 3;
    }
    return loss;
}

int CriticalChance(OfficerId attacker) {
    // Fame below 4000 gives no chance, 6500 gives 3 percent, and 10000 or more gives 7, which the
    // crescent formation doubles to 14.
    const int chance = std::clamp(GetOfficerFame(attacker) / 1000 - 3, 0, kMaxCriticalChance);
    return IsUnitInFormation(attacker, Formation::kCrescent) ? 2 * chance : chance;
}

/// Of those who fall.
int WoundedPercent(OfficerId victim) {
    const bool sheltered = IsUnitInFormation(victim, Formation::kHook) || IsUnitInFormation(victim, Formation::kBasket);
    // Morale 80 gives 58 percent, or 88 in one of the two sheltering formations.
    return GetOfficerMorale(victim) / 10 + (sheltered ? 80 : 50);
}

}  // namespace

// War counts only in melee; attack adds morale and defence adds training. For a melee attack, war
// 80, morale 70 and fame 4000 give 150 * 50 + 2000 = 9500.
int OfficerBattlePower(OfficerId officer, PowerType type, int bonus) {
    const bool melee = type == PowerType::kMeleeAttack || type == PowerType::kMeleeDefence;
    const bool attack = type == PowerType::kMeleeAttack || type == PowerType::kBowAttack;
    const int points =
        (melee ? GetOfficerWar(officer) : 0) + (attack ? GetOfficerMorale(officer) : GetOfficerTraining(officer));
    return points * kPowerPerPoint + GetOfficerFame(officer) / 2 + bonus;
}

int ApplyFormationFactor(OfficerId unit, int power, PowerType type) {
    // A rating of 16 leaves the power as it is, while 20 turns 9500 into 11875. The added 1 keeps
    // the result above zero even for a power or rating of 0.
    return MulDiv(power, Rating(GetFormationRatings(GetUnitFormation(unit), unit), type), kFullRating) + 1;
}

// The loss has one part for skill and one for numbers. With a share of 60 and both masses at 520,
// skill gives 520 * 3600 / 5200 + 1 = 361 and numbers give 501, so 862 in all. The 100 added to
// each mass keeps the divisor above zero for small units. The scale must not be 0.
int ExchangeLoss(int attack, int defence, int attacker_soldiers, int scale, int target_soldiers) {
    if (attacker_soldiers == 0 && target_soldiers > 0) return 0;
    const int share = RatioPercent(attack, defence);
    const int rest = kPercent - share;
    const int attacker_mass = attacker_soldiers / scale + 100;
    const int target_mass = target_soldiers / scale + 100;
    const int by_skill = MulDiv(target_mass, share * share, share * share + rest * rest) + 1;
    const int by_numbers = MulDiv(attacker_mass, 500, target_mass) + 1;
    return by_skill + by_numbers;
}

int ApplyArmourFactor(OfficerId target, int loss, Combat combat) {
    if (HasRattanArmour(target)) loss = combat == Combat::kArrows ? 0 : loss * 2 / 3;
    // This adds to the effect of rattan armour: in the rain a melee loss of 900 falls to 600 and
    // then to 400.
    if (IsRaining() && OfficerHasBattleSkill(target, Skill::kWaterGod)) loss = loss * 2 / 3;
    return loss;
}

int ApplyTerrainFactor(OfficerId attacker, OfficerId target, int loss, Combat combat) {
    const int attacker_cover = combat == Combat::kArrows ? kArcherCover : GetUnitTerrainDefence(attacker);
    // A point of difference in cover shifts the loss by 1/32. Against a target with cover 14, an
    // archer's 6 turns 640 into 480; a target with less cover than the attacker loses more.
    return loss + loss * (attacker_cover - GetUnitTerrainDefence(target)) / kCoverSteps;
}

int ApplyLossModifiers(OfficerId attacker, OfficerId target, int loss, const Blow& blow) {
    // A quick battle ignores neighbours and facing, but armour and terrain still apply.
    const bool places_count = blow.combat == Combat::kMelee && !IsQuickBattle();
    if (places_count) loss = ApplyNeighbourFactor(target, loss, blow);
    if (blow.combat == Combat::kArrows) loss = ApplyRangeFactor(attacker, target, loss);
    loss = ApplyArmourFactor(target, loss, blow.combat);
    if (places_count) loss = ApplyFacingFactor(attacker, target, loss);
    return ApplyTerrainFactor(attacker, target, loss, blow.combat);
}

int ComputeUnitLoss(OfficerId attacker, OfficerId target, int attacker_soldiers, int target_soldiers,
                    const Blow& blow) {
    const bool melee = blow.combat == Combat::kMelee;
    const int attack = Power(attacker, melee ? PowerType::kMeleeAttack : PowerType::kBowAttack, blow);
    const int defence = Power(target, melee ? PowerType::kMeleeDefence : PowerType::kBowDefence, blow);
    const int loss = ExchangeLoss(attack, defence, attacker_soldiers, blow.scale, target_soldiers);
    if (loss == 0) return 0;
    // The factors may round a small loss down to nothing, so it is raised to 1 first. The cap
    // comes last, so a target without soldiers loses nobody.
    return std::min(std::max(ApplyLossModifiers(attacker, target, loss, blow), 1), target_soldiers);
}

int ExpectedUnitLoss(OfficerId attacker, OfficerId target, const Blow& blow) {
    return ComputeUnitLoss(attacker, target, GetUnitFightingSoldiers(attacker), GetUnitFightingSoldiers(target), blow);
}

int ExpectedArrowLoss(OfficerId attacker, OfficerId target) { return ExpectedUnitLoss(attacker, target, kArrowShot); }

void ApplyBattleLoss(OfficerId attacker, OfficerId victim, int loss, Critical critical) {
    if (loss == 0) return;
    if (critical == Critical::kPossible && ChancePercent(CriticalChance(attacker))) {
        // Doubling may exceed what the victim has left; ApplyLossWithWounded caps it.
        loss *= 2;
        PlayUnitEffect(GroupEffect::kCriticalBlow, victim);
    }
    ApplyLossWithWounded(victim, loss);
}

void ApplyLossWithWounded(OfficerId victim, int loss) {
    if (loss == 0) return;
    const int fallen = std::min(loss, GetUnitFightingSoldiers(victim));
    // Of 1000 fallen at morale 80, 580 are wounded and 420 are lost for good.
    const int wounded = PercentOf(fallen, WoundedPercent(victim));
    TakeSoldierLoss(victim, fallen - wounded);
    AddUnitWounded(victim, wounded);
}

void DealLoss(OfficerId attacker, OfficerId target, const Blow& blow) {
    ApplyBattleLoss(attacker, target, ExpectedUnitLoss(attacker, target, blow), Critical::kPossible);
}

void ExchangeMeleeLosses(OfficerId a, OfficerId b) {
    DealLoss(a, b, kMeleeBlow);
    // The counts are read afresh here, so b strikes back with what the first blow left him.
    DealLoss(b, a, kMeleeBlow);
}

void ExchangeArrowLosses(OfficerId shooter, OfficerId target) {
    // The blow is left out altogether, because ComputeUnitLoss would raise the armour's 0 to a
    // loss of 1.
    if (!HasRattanArmour(target)) DealLoss(shooter, target, kArrowShot);
}

int FireWounds(OfficerId unit) {
    const int soldiers = GetUnitFightingSoldiers(unit);
    // 3000 soldiers give 200 wounded, while 900 give the least number, 100, instead of 60. Rattan
    // armour doubles the figure after that floor, and the unit's fighting soldiers cap it.
    const int wounds = std::max(soldiers / 15, kLeastFireWounds);
    return std::min(HasRattanArmour(unit) ? 2 * wounds : wounds, soldiers);
}

void BurnUnitSoldiers(OfficerId unit) {
    // Fire wounds but kills nobody outright, and no defeat is tested here.
    AddUnitWounded(unit, FireWounds(unit));
    ShowUnitLosses(unit);
}

}  // namespace tessaral
