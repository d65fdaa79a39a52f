/*
 * Picks a computer unit's target and kind of attack, then makes the attack or prepares it.
 * FindBestAttack values the enemies on the map with the evaluator it is handed, and a plan worth 0
 * means that nothing should be made of it. An attack from the spot is made at once, while one that
 * needs a move is left in the stored target and attack kind. AttackOrMoveToAttack needs the unit's
 * move range marked beforehand, since the cell searches behind it read that.
 */
#include "battle/ai/attack_choice.h"

#include <algorithm>

#include "battle/ai/attack_value.h"
#include "battle/ai/best_choice.h"
#include "battle/ai/cell_choice.h"
#include "battle/ai/moves.h"
#include "battle/presenter/presenter.h"
#include "battle/rules/abilities.h"
#include "battle/rules/attacks.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/script/format_message.h"
#include "messages/battle/war_cries.h"

namespace tessaral {
namespace {

// From these values on an attack is always worth a war cry.
constexpr int kGreatBlow = 2000;
constexpr int kGreatShot = 1000;

/// The chosen target is valued a second time, and with other draws may come out differently.
template <typename Evaluate>
AttackPlan FindBestAttack(OfficerId unit, Evaluate evaluate) {
    // An enemy worth 0 can still be picked, as any score beats the empty choice. Callers must
    // therefore test the plan's value, not its target.
    const OfficerId target = FindBest(ListUnitsOnMap(unit, Relation::kEnemies),
                                      [&](OfficerId enemy) { return evaluate(unit, enemy).value; });
    return IsNoOfficer(target) ? AttackPlan{} : evaluate(unit, target);
}

enum class Moving { kNo, kYes };

std::optional<Message<1>> ChooseWarCry(OfficerId unit, const AttackPlan& plan, Moving moving) {
    const int enemy = GetUnitFightingSoldiers(plan.target);
    // An eighth of the enemy, capped by kGreatShot: against 4000 soldiers a shot must be worth
    // 500, against 16000 it needs 1000 and not 2000.
    const bool telling_shot = plan.value >= std::min(enemy / 8, kGreatShot);
    if (plan.kind == AttackKind::kCharge && enemy >= GetUnitFightingSoldiers(unit) &&
        plan.value >= std::min(enemy / 3, kGreatBlow)) {
        return msg::kCriesCharge;
    }
    if (plan.kind == AttackKind::kArrows && moving == Moving::kYes && telling_shot) return msg::kCriesMountedShot;
    if (plan.kind == AttackKind::kFireArrows && moving == Moving::kNo && telling_shot) return msg::kCriesFireArrows;
    if (plan.kind == AttackKind::kCombined && plan.value >= kGreatBlow) return msg::kCriesCombinedAttack;
    return std::nullopt;
}

void AnnounceAttack(OfficerId unit, const AttackPlan& plan, Moving moving) {
    if (const auto cry = ChooseWarCry(unit, plan, moving)) OfficerSays(unit, FormatMessage(*cry, unit));
}

/// The rules that follow a move make the attack.
void KeepForAfterMove(OfficerId unit, const AttackPlan& plan) {
    SetAiTarget(plan.target);
    SetUnitAttackKind(unit, plan.kind);
}

bool MakeAttackNow(OfficerId unit, const AttackPlan& plan) {
    if (plan.value == 0) return false;
    AnnounceAttack(unit, plan, Moving::kNo);
    return MakeAttack(plan.kind, unit, plan.target);
}

bool MoveAndMakePlannedAttack(OfficerId unit, const AttackPlan& plan) {
    AnnounceAttack(unit, plan, Moving::kYes);
    const bool shoots = plan.kind == AttackKind::kArrows || plan.kind == AttackKind::kFireArrows;
    Cell cell = shoots ? FindBestRangedCell(unit, plan.target) : kNoCell;
    if (cell == kNoCell) cell = FindBestAdjacentCell(unit, plan.target);
    // MoveUnitTowardCell is told only the cell, so target and kind have to be in place before it
    // runs.
    KeepForAfterMove(unit, plan);
    return MoveUnitTowardCell(unit, cell);
}

}  // namespace

bool AttackFromHere(OfficerId unit) { return MakeAttackNow(unit, FindBestAttack(unit, EvaluateTargetFromHere)); }

bool AttackOrMoveToAttack(OfficerId unit) {
    const AttackPlan after_move = FindBestAttack(unit, EvaluateTargetAfterMove);
    const AttackPlan from_here = FindBestAttack(unit, EvaluateTargetFromHere);
    // On a tie the unit stays. Values are never negative, so a plan that wins here is worth at
    // least 1 and needs no test for 0.
    return after_move.value > from_here.value ? MoveAndMakePlannedAttack(unit, after_move)
                                              : MakeAttackNow(unit, from_here);
}

bool AiChooseCharge(OfficerId unit) {
    if (IsUnitOnCastleCell(unit) || !IsChargeFormation(unit)) return false;
    // It picks the enemy against whom standing and fighting would go worst.
    BestChoice<OfficerId> worst(kNoOfficer, 0);
    for (const OfficerId enemy : ListAdjacentUnits(unit, Relation::kEnemies)) {
        if (!FindBreakthroughCell(unit, enemy)) continue;
        const ExpectedExchange exchange = ExpectMeleeExchange(unit, enemy);
        // The floor of 0 admits only an enemy who would lose less than the unit: losses of 800
        // against 500 score 300, while 500 against 800 score -300 and are passed over.
        worst.Offer(enemy, exchange.own_loss - exchange.enemy_loss);
    }
    return !IsNoOfficer(worst.Get()) && MakeAttack(AttackKind::kCharge, unit, worst.Get());
}

void PlanAttackFromCell(OfficerId unit, Cell cell) {
    const AttackPlan plan = FindBestAttack(
        unit, [cell](OfficerId attacker, OfficerId enemy) { return EvaluateTargetFromCell(attacker, enemy, cell); });
    if (plan.value != 0) KeepForAfterMove(unit, plan);
}

}  // namespace tessaral
