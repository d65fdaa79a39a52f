/*
 * Puts units on cells, walks them along the cheapest path, and then runs the captures, the marsh
 * and the attack on arrival. Both MoveUnit functions call WalkUnitToCell, which leaves the stored
 * move points alone, so comparing them with its result shows whether the unit moved, and a refused
 * move costs nothing. CompleteMove then stores the points and hands over to RunAfterMoveRules. A
 * computer unit's attack comes from a plan held outside these functions, which is cleared as it is
 * used.
 */
#include "battle/rules/movement.h"

#include <algorithm>

#include "battle/ai/attack_choice.h"
#include "battle/presenter/help_topics.h"
#include "battle/presenter/highlights.h"
#include "battle/presenter/presenter.h"
#include "battle/rules/abilities.h"
#include "battle/rules/attacks.h"
#include "battle/rules/captures.h"
#include "battle/rules/facing.h"
#include "battle/rules/paths.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "core/script/format_message.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"
#include "messages/battle/field.h"
#include "messages/battle/orders.h"

namespace tessaral {
namespace {

constexpr int kStepsPerCell = 2;

/// Keeps what is left of the move points, and plays the rest of the unit's action.
void CompleteMove(OfficerId officer, int points_left) {
    SetUnitMovePoints(officer, points_left);
    ClearRapidAttack(officer);
    RunAfterMoveRules(officer);
}

bool RollStuck(OfficerId officer) {
    if (!IsUnitOnTerrain(officer, Terrain::kMarsh) || GetOfficerFormationTerrain(officer) == TerrainType::kWater) {
        return false;
    }
    // An officer 30 points short of full training has a chance of 30 * 2 / 3 + 10 = 30%, or 45% in
    // heavy rain.
    const int chance = (kMaxTraining - GetOfficerTraining(officer)) * 2 / 3 + 10;
    return ChancePercent(GetWeather() == Weather::kHeavyRain ? chance * 3 / 2 : chance);
}

bool IsStuckAfterMove(OfficerId officer) {
    if (!RollStuck(officer)) return false;
    OfficerSays(officer, FormatMessage(msg::kGetsStuck));
    BattleScreen().PlaySoundEffect(SoundEffect::kMire);
    SetUnitStuck(officer);
    RedrawUnitCell(officer);
    BattleScreen().WaitStepsOrInput(5);
    BattleScreen().StopSoundEffect();
    return true;
}

/// None when the player would rather not attack.
OfficerId AskForTarget(const OfficerList& targets) {
    if (!BattleDialog().AskYesNo(FormatMessage(msg::kAttackAfterMoveQuestion))) return kNoOfficer;
    for (;;) {
        HighlightUnits(targets);
        const OfficerId picked = PickUnitOnMap(FormatMessage(msg::kAttackTargetPrompt));
        ClearHighlights();
        // A pick that is neither a target nor empty just starts the round again; an empty one must
        // be confirmed before the attack is dropped.
        if (ListContains(targets, picked)) return picked;
        if (IsNoOfficer(picked) && BattleDialog().AskYesNo(FormatMessage(msg::kGiveUpAttackQuestion)))
            return kNoOfficer;
    }
}

OfficerId TakePlannedTarget(OfficerId officer) {
    if (IsNoOfficer(GetAiTarget())) PlanAttackFromCell(officer, GetUnitPosition(officer));
    const OfficerId target = GetAiTarget();
    SetAiTarget(kNoOfficer);
    return target;
}

/// The plan was made before the move, which may have ended elsewhere.
bool MakePlannedAttack(OfficerId officer, OfficerId target, const OfficerList& targets) {
    const std::optional<AttackKind> kind = GetUnitAttackKind(officer);
    // Dropped even when the attack proves impossible below, so that no stale plan outlives this
    // move.
    SetUnitAttackKind(officer, std::nullopt);
    const bool shoots = kind == AttackKind::kArrows || kind == AttackKind::kFireArrows;
    if (!kind || !ListContains(targets, target) || (UnitDistance(officer, target) > 1 && !shoots)) return false;
    BattleScreen().WaitStepsOrInput(2);
    MakeAttack(*kind, officer, target);
    return true;
}

}  // namespace

void PlaceUnitOnCell(OfficerId officer, Cell cell, std::optional<Facing> facing) {
    TakeUnitOffGrid(officer);
    // Redraws the old cell, so it must come before the position changes.
    RedrawUnitCell(officer);
    SetUnitPosition(officer, cell);
    if (cell == kNoCell) return;
    // On an occupied cell the unit has the position but not the grid entry, which stays with the
    // one standing there.
    if (!IsCellOccupied(cell)) PutUnitOnGrid(officer);
    if (facing) SetUnitFacing(officer, *facing);
    RedrawUnitCell(officer);
    if (!IsPlayerUnit(officer)) ScrollMapToUnit(officer);
}

int WalkUnitToCell(OfficerId officer, Cell destination) {
    int points = GetUnitMovePoints(officer);
    // The search runs outward from the destination, so the costs it leaves fall toward that cell
    // and each step goes to the cheapest neighbour.
    SearchPaths(destination, PathSearch::kWalk, officer, points);
    while (points > 0) {
        const std::optional<Facing> way = StepTowardTarget(GetUnitPosition(officer));
        if (!way) break;
        const Cell next = Neighbour(GetUnitPosition(officer), *way);
        // The walk search bars enemy cells except its own start, so this is an enemy on the
        // destination itself. The callers take the 0 as a move that used up the points.
        if (IsCellOccupied(next) && AreEnemyCamps(officer, GetUnitAtCell(next))) return 0;
        const std::optional<int> cost = GetEntryCost(officer, next);
        // The search leaves out the cost of entering the destination, so the last step can prove
        // too dear. With 10 points, a cell of 4 and then a destination of 8, the unit stops short
        // with 6 left.
        if (!cost || *cost > points) break;
        PlaceUnitOnCell(officer, next, way);
        BattleScreen().WaitSteps(kStepsPerCell);
        points -= *cost;
    }
    return points;
}

bool MoveUnitByPlayer(OfficerId officer, Cell destination) {
    const HelpContextScope help(battle_help::kMove);
    const Cell old_cell = GetUnitPosition(officer);
    const Facing old_facing = GetUnitFacing(officer);
    const int points_left = WalkUnitToCell(officer, destination);
    if (points_left == GetUnitMovePoints(officer)) return false;
    if (!BattleDialog().AskYesNo("可以嗎？"_big5)) {
        PlaceUnitOnCell(officer, old_cell, old_facing);
        return false;
    }
    CompleteMove(officer, points_left);
    return true;
}

bool MoveUnitByComputer(OfficerId officer, Cell destination) {
    const int points_left = WalkUnitToCell(officer, destination);
    if (points_left == GetUnitMovePoints(officer)) return false;
    CompleteMove(officer, points_left);
    return true;
}

void RunAfterMoveRules(OfficerId officer) {
    const HelpContextScope help(battle_help::kAfterMove);
    // The order matters: a captured castle spares the unit the marsh roll, and either outcome
    // rules out the attack.
    if (!CaptureCastle(officer) && !IsStuckAfterMove(officer)) OfferAttackAfterMove(officer);
    // The unit may have been taken off the field by now, and the rest needs its cell.
    if (!IsUnitOnMap(officer)) return;
    CaptureDepot(officer);
    RedrawUnitCell(officer);
    MarkUnitActed(officer);
}

bool OfferAttackAfterMove(OfficerId officer) {
    const auto kinds_against = [officer](OfficerId enemy) {
        return ListAttackKinds(officer, enemy, GetUnitPosition(officer));
    };
    const OfficerList targets =
        ListUnitsOnMap(officer, Relation::kEnemies, [&](OfficerId enemy) { return !kinds_against(enemy).empty(); });
    // A confused unit of the player's is handled like the computer's, with no questions asked.
    const bool asks = IsPlayerUnit(officer) && !IsUnitConfused(officer);

    OfficerId target;
    if (!targets.empty()) target = asks ? AskForTarget(targets) : TakePlannedTarget(officer);
    if (IsNoOfficer(target)) {
        SetFacingAfterAction(officer);
        return false;
    }
    return asks ? ChooseAttackKind(officer, target, kinds_against(target), Cancelling::kRefused)
                : MakePlannedAttack(officer, target, targets);
}

void ResetMovePointsAfterFormationChange(OfficerId officer) {
    RestoreMovePoints(officer);
    RedrawUnitCell(officer);
}

}  // namespace tessaral
