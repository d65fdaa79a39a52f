#include "battle/ai/attack_value.h"

#include <algorithm>

#include "battle/ai/cell_choice.h"
#include "battle/ai/situation.h"
#include "battle/duel/challenge.h"
#include "battle/rules/abilities.h"
#include "battle/rules/attacks.h"
#include "battle/rules/damage.h"
#include "battle/rules/fire.h"
#include "battle/rules/rolls.h"
#include "battle/state/field.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/world/cast.h"
#include "framework/base/arithmetic.h"

namespace tessaral {
namespace {

/// The least that wiping a unit out is worth.
constexpr int kWipeOutValue = 10000;
/// A defender charges out of a castle only at an army this large.
constexpr int kSallySoldiers = 10000;
constexpr int kChargeChancePerValour = 7;
constexpr int kMostDuellistSoldiers = 5000;
/// A unit this small is finished off at any price.
constexpr int kStragglers = 500;
/// A unit keeps away unless the enemy would lose this percentage of its own loss.
constexpr int kLeastReturnOnMelee = 70;
constexpr int kLeastRattanBurn = 200;
constexpr Blow kSecondBout{.scale = kChargeBlow.scale};

/// Stands the unit on a cell, facing the target as it would from `facing_from`, for as long as it lives.
class TrialPosition {
public:
    TrialPosition(OfficerId unit, Cell cell, OfficerId target) : TrialPosition(unit, cell, target, cell) {}
    TrialPosition(OfficerId unit, Cell cell, OfficerId target, Cell facing_from)
        : unit_(unit), home_(GetUnitPosition(unit)), facing_(GetUnitFacing(unit)) {
        ShiftTo(cell);
        SetUnitFacing(unit, DirectionBetweenPoints(facing_from, GetUnitPosition(target)));
    }
    ~TrialPosition() {
        ShiftTo(home_);
        SetUnitFacing(unit_, facing_);
    }
    TrialPosition(const TrialPosition&) = delete;
    TrialPosition& operator=(const TrialPosition&) = delete;

private:
    void ShiftTo(Cell cell) const {
        if (IsCellOccupied(cell)) return;
        TakeUnitOffGrid(unit_);
        SetUnitPosition(unit_, cell);
        PutUnitOnGrid(unit_);
    }

    OfficerId unit_;
    Cell home_;
    Facing facing_;
};

ExpectedExchange ExpectBout(OfficerId unit, OfficerId target, int own, int enemy, const Blow& blow) {
    const int enemy_loss = ComputeUnitLoss(unit, target, own, enemy, blow);
    return {enemy_loss, ComputeUnitLoss(target, unit, SubFloorZero(own, enemy_loss), own, blow)};
}

bool CanFireArrowsAt(OfficerId unit, OfficerId target) {
    return CanShootFireArrows(unit) && IsUnitCellBurnable(target);
}

/// Weighs one kind of attack after another, and keeps the best so far.
class Valuation {
public:
    Valuation(OfficerId unit, OfficerId target)
        : unit_(unit), target_(target), own_(GetUnitFightingSoldiers(unit)), enemy_(GetUnitFightingSoldiers(target)) {}

    /// Comes first, when it comes at all.
    void ConsiderMelee(Cell from, bool may_charge) {
        const TrialPosition trial(unit_, from, target_);
        const ExpectedExchange first = ExpectMeleeExchange(unit_, target_);
        kind_ = AttackKind::kNormal;
        losses_ = Prized(first);
        best_ = Gain();
        if (may_charge) ConsiderCharge(first);
        if (Gain() > 0) best_ = Gain();
        // A fight that gains nothing is still fought, unless a duel could take its place.
        if (best_ == 0 && !CanChallengeDuel()) {
            losses_.own_loss = 0;
            best_ = losses_.enemy_loss;
        }
    }

    void ConsiderCombined() {
        const TrialPosition trial(unit_, GetUnitPosition(unit_), target_);
        const int joiners = CountReadyEnemiesAround(target_);
        const int blow = ComputeUnitLoss(unit_, target_, own_, enemy_, {.other_attackers = joiners - 1});
        const int answer = ComputeUnitLoss(target_, unit_, SubFloorZero(own_, losses_.enemy_loss), own_,
                                           {.other_attackers = joiners - 1, .is_answer = true});
        const int all_blows = blow * (joiners + 2) / 2;
        KeepIfBetter(AttackKind::kCombined, all_blows - answer, {all_blows, answer});
    }

    /// The return fire counts twice, which makes the computer shy of it.
    void ConsiderArrows(Cell from, Cell facing_from) {
        const TrialPosition trial(unit_, from, target_, facing_from);
        ExpectedExchange shot = Prized(ExpectShot());
        if (GetUnitRange(target_) < GetUnitRange(unit_)) shot = {shot.enemy_loss * 4 / 3, 0};
        const int net = shot.enemy_loss - shot.own_loss;
        KeepIfBetter(CanFireArrowsAt(unit_, target_) ? AttackKind::kFireArrows : AttackKind::kArrows, net,
                     {net, shot.own_loss});
    }

    /// The last resort. One ruler alone is reckless enough.
    void ConsiderDuel() {
        if (best_ != 0 || !CanChallengeDuel()) return;
        if (IsOfficerRuler(unit_) && GetOfficerPortrait(unit_) != cast::kLuBu) return;
        KeepIfBetter(AttackKind::kDuel, enemy_, {enemy_, 0});
    }

    /// For a unit that is in contact already.
    void DropFruitlessMelee() {
        if (best_ != 0) return;
        if (CanFinishOff()) {
            best_ = own_ - enemy_ + 1;
        } else {
            kind_.reset();
        }
    }

    /// For a unit that could keep away: false when the melee would cost it far more than the enemy.
    bool AcceptCostOfMelee() {
        if (losses_.enemy_loss >= losses_.own_loss * kLeastReturnOnMelee / kPercent) return true;
        losses_.enemy_loss = own_ - enemy_ + losses_.own_loss + 1;
        return CanFinishOff();
    }

    AttackPlan Plan() const { return kind_ ? PlanOr(*kind_) : AttackPlan{target_}; }
    /// With the kind to fall back on when none has been found worth while.
    AttackPlan PlanOr(AttackKind kind) const { return {target_, kind_.value_or(kind), std::max(Gain(), 1)}; }

private:
    int Gain() const { return std::max(losses_.enemy_loss - losses_.own_loss, 0); }
    bool CanFinishOff() const { return enemy_ <= kStragglers && own_ >= enemy_; }

    void KeepIfBetter(AttackKind kind, int value, ExpectedExchange losses) {
        if (value <= best_) return;
        best_ = value;
        kind_ = kind;
        losses_ = losses;
    }

    /// Wiping a unit out, and harming a ruler, are worth more than their soldiers.
    ExpectedExchange Prized(ExpectedExchange exchange) const {
        if (exchange.enemy_loss >= enemy_) exchange = {std::max(exchange.enemy_loss, kWipeOutValue), 0};
        if (IsOfficerRuler(target_)) exchange.enemy_loss = exchange.enemy_loss * 4 / 3;
        return exchange;
    }

    ExpectedExchange ExpectShot() const {
        ExpectedExchange shot = ExpectBout(unit_, target_, own_, enemy_, kArrowShot);
        if (GetDifficulty() == kDifficultyEasy || !OfficerHasBattleSkill(target_, Skill::kCounterShot))
            shot.own_loss = 0;
        if (HasRattanArmour(target_)) {
            shot.enemy_loss = CanShootFireArrows(unit_) ? std::max(enemy_ / 8, kLeastRattanBurn) : 0;
        }
        return shot;
    }

    /// A charge is reckoned as the melee and a second bout. One that would carry the unit through and behind the enemy
    /// is made only to destroy him, and never out of a castle.
    void ConsiderCharge(ExpectedExchange first) {
        const bool breaks_through = FindBreakthroughCell(unit_, target_).has_value();
        if (breaks_through && IsUnitOnCastleCell(unit_)) return;
        const ExpectedExchange second =
            ExpectBout(unit_, target_, own_ - first.own_loss, enemy_ - first.enemy_loss, kSecondBout);
        const int enemy_loss = losses_.enemy_loss + second.enemy_loss;
        const int own_loss = losses_.own_loss + second.own_loss;
        const int net = std::max(enemy_loss - own_loss, 0);

        const bool guards_castle = IsUnitInDefenderCamp(unit_) && IsUntakenCastleAt(GetUnitPosition(unit_));
        if ((breaks_through && enemy_loss < enemy_) || (guards_castle && enemy_ < kSallySoldiers)) return;
        if (net > best_ || GetAiSituation().urgent ||
            SeededChance(GetOfficerValour(unit_) * kChargeChancePerValour, unit_, target_)) {
            kind_ = AttackKind::kCharge;
            losses_ = {enemy_loss, net != 0 ? own_loss : 0};
        }
    }

    bool CanChallengeDuel() const {
        const int daring = GetOfficerValour(unit_) * 4 + GetOfficerWar(unit_) - GetOfficerWar(target_);
        return SeededChance(std::max(daring, 0), unit_, target_) && enemy_ >= own_ && own_ <= kMostDuellistSoldiers &&
               WillAcceptDuel(unit_, target_);
    }

    OfficerId unit_;
    OfficerId target_;
    int own_;
    int enemy_;
    std::optional<AttackKind> kind_;
    ExpectedExchange losses_;
    int best_ = 0;
};

AttackPlan EvaluateKinds(OfficerId unit, OfficerId target, Cell from, const AttackKinds& kinds) {
    Valuation valuation(unit, target);
    if (HasAttackKind(kinds, AttackKind::kNormal)) {
        valuation.ConsiderMelee(from, HasAttackKind(kinds, AttackKind::kCharge));
        if (HasAttackKind(kinds, AttackKind::kCombined)) valuation.ConsiderCombined();
        valuation.DropFruitlessMelee();
    }
    // The unit shoots from where it stands, but already turned as it would be on the cell it plans to fight from.
    if (HasAttackKind(kinds, AttackKind::kArrows)) valuation.ConsiderArrows(GetUnitPosition(unit), from);
    if (HasAttackKind(kinds, AttackKind::kDuel)) valuation.ConsiderDuel();
    return valuation.Plan();
}

}  // namespace

AttackPlan EvaluateTargetFromHere(OfficerId unit, OfficerId target) {
    return EvaluateKinds(unit, target, GetUnitPosition(unit), ListAvailableAttackKinds(unit, target));
}

AttackPlan EvaluateTargetFromCell(OfficerId unit, OfficerId target, Cell cell) {
    return EvaluateKinds(unit, target, cell, ListAttackKinds(unit, target, cell));
}

AttackPlan EvaluateTargetAfterMove(OfficerId unit, OfficerId target) {
    const Cell adjacent = FindBestAdjacentCell(unit, target);
    const Cell ranged = FindBestRangedCell(unit, target);
    if (adjacent == kNoCell && ranged == kNoCell) return {target};

    Valuation valuation(unit, target);
    if (adjacent != kNoCell) {
        valuation.ConsiderMelee(adjacent, IsChargeFormation(unit) && !IsUnitCellBurning(target));
        if (!valuation.AcceptCostOfMelee()) return {target};
    }
    if (ranged != kNoCell) valuation.ConsiderArrows(ranged, ranged);
    if (adjacent != kNoCell) valuation.ConsiderDuel();
    return valuation.PlanOr(AttackKind::kArrows);
}

Cell FindBestRangedCell(OfficerId unit, OfficerId target) {
    return OfficerHasBattleSkill(unit, Skill::kMountedArchery) ? FindRangedCellAgainst(unit, target) : kNoCell;
}

ExpectedExchange ExpectMeleeExchange(OfficerId unit, OfficerId target) {
    return ExpectBout(unit, target, GetUnitFightingSoldiers(unit), GetUnitFightingSoldiers(target), kMeleeBlow);
}

}  // namespace tessaral
