/*
 * Works out what one unit's blow or volley costs another without regard to distance, and carries
 * out the attack. A loss starts from the power and soldiers of both units, then passes through
 * armour, mobility for melee alone, and terrain, before it is held within bounds. The attack
 * compares both ways of fighting, applies the better one and then checks both units for defeat.
 */
#include "battle/quick/quick_combat.h"

#include <algorithm>

#include "battle/quick/quick_field.h"
#include "battle/rules/abilities.h"
#include "battle/rules/attacks.h"
#include "battle/rules/defeat.h"
#include "battle/rules/paths.h"
#include "battle/state/units.h"
#include "core/records/officer.h"

namespace tessaral {
namespace {

// In cells a day: from these speeds on a unit is reckoned to reach its enemy's flank, or his rear.
constexpr int kFlankingSpeed = 2;
constexpr int kEncirclingSpeed = 6;

int QuickPower(OfficerId unit, PowerType type) {
    return ApplyFormationFactor(unit, OfficerBattlePower(unit, type), type);
}

/// One soldier less than on the battle map.
int QuickExchangeLoss(OfficerId unit, OfficerId target, Combat combat) {
    const bool melee = combat == Combat::kMelee;
    const int loss = ExchangeLoss(QuickPower(unit, melee ? PowerType::kMeleeAttack : PowerType::kBowAttack),
                                  QuickPower(target, melee ? PowerType::kMeleeDefence : PowerType::kBowDefence),
                                  GetUnitFightingSoldiers(unit), (melee ? kMeleeBlow : kArrowShot).scale,
                                  GetUnitFightingSoldiers(target));
    return std::max(loss - 1, 0);
}

int QuickMobilityFactor(OfficerId unit, OfficerId target, int loss) {
    // The square cancels the bonus for speed. This asks for the formation the target fights in, so
    // a confused or stuck unit loses that protection.
    if (IsUnitInFormation(target, Formation::kSquare)) return loss;
    const Formation formation = GetOfficerFormation(unit);
    // Whole cells a day: movement 12 at cost 2 gives 6 and turns a loss of 100 into 150, while
    // movement 10 at cost 3 gives 3 and turns it into 133.
    const int speed = GetFormationMovement(formation) / FormationEntryCost(formation, unit, GetPrevailingGround());
    if (speed >= kEncirclingSpeed) return loss * 3 / 2;
    return speed >= kFlankingSpeed ? loss * 4 / 3 : loss;
}

}  // namespace

int QuickLoss(OfficerId unit, OfficerId target, Combat combat) {
    int loss = QuickExchangeLoss(unit, target, combat);
    // Zero must leave here, because the last line raises anything below one to one.
    if (loss == 0) return 0;
    loss = ApplyArmourFactor(target, loss, combat);
    if (combat == Combat::kMelee) loss = QuickMobilityFactor(unit, target, loss);
    loss = ApplyTerrainFactor(unit, target, loss, combat);
    return std::max(std::min(loss, GetUnitFightingSoldiers(target)), 1);
}

void QuickAttack(OfficerId unit, OfficerId target) {
    const int by_melee = QuickLoss(unit, target, Combat::kMelee);
    const int by_arrows = QuickLoss(unit, target, Combat::kArrows);
    ApplyBattleLoss(unit, target, std::max(by_melee, by_arrows), Critical::kPossible);
    // A tie counts as shooting. The answering blow is worked out after the first loss has been
    // applied, so the order of these two steps matters.
    if (by_melee > by_arrows) {
        ApplyBattleLoss(target, unit, QuickLoss(target, unit, Combat::kMelee), Critical::kPossible);
    }
    // The attacker is checked first; if he is defeated, the target is not checked at all.
    if (!DefeatUnitIfSpent(unit, target)) DefeatUnitIfSpent(target, unit);
    GainAttackExperience(unit);
}

}  // namespace tessaral
