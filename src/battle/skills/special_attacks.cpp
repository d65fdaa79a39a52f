/*
 * Carries out the four special attacks, from the player's menu down to the burnt cells and struck
 * units. A table ties each attack to its name, stamina and dialog; the menu offers the rows that
 * pass `CanUseSpecialAttack`. The `List...` functions work out what an attack covers, and both the
 * highlights and the effects use them, so the player sees the cells that will be struck. The three
 * fire attacks meet in `BurnArea`, while lightning rolls for each target. The performing functions
 * also run without a question, which is how the computer calls them.
 */
#include "battle/skills/special_attacks.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/presenter/highlights.h"
#include "battle/presenter/presenter.h"
#include "battle/rules/confusion.h"
#include "battle/rules/damage.h"
#include "battle/rules/fire.h"
#include "battle/rules/rolls.h"
#include "battle/state/field.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "core/script/format_message.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"
#include "messages/battle/skills.h"

namespace tessaral {
namespace {

constexpr int kSweepStamina = 50;
constexpr int kFireWallStamina = 30;
constexpr int kLightningStamina = 80;
constexpr int kMeteorStamina = 80;
constexpr int kLightningReach = 3;

/// The serpent's winding way when it is sent north.
constexpr std::array kSweepPattern{kStepNorth,     kStepNorth, kStepEast, kStepNorthWest, kStepEast, kStepEast,
                                   kStepNorth,     kStepNorth, kStepWest, kStepSouth,     kStepWest, kStepNorth,
                                   kStepNorthEast, kStepWest,  kStepWest, kStepSouth,     kStepWest, kStepSouth,
                                   kStepEast,      kStepSouth, kStepWest, kStepSouthEast};

/// The serpent crosses the common obstacle and goes on beyond the map's edge, but the ground past the fort stops
/// its fire.
bool IsSweptCell(Cell cell) { return IsOnMap(cell) && GetTerrainAt(cell) <= Terrain::kFort; }

// The facing's number is the count of quarter turns from the pattern's own direction. Each turn
// makes (dx, dy) into (-dy, dx), so (0, -1) becomes (1, 0), then (0, 1), then (-1, 0).
CellOffset TurnedToward(CellOffset step, Facing facing) {
    for (int turn = 0; turn < ToNumber(facing); ++turn) step = {-step.dy, step.dx};
    return step;
}

/// Friend and foe alike may resist the fire on their own cell.
void BurnArea(OfficerId caster, const std::vector<Cell>& cells) {
    OfficerList caught;
    for (const Cell cell : cells) {
        // Ignition is tried first, so empty cells burn as well, and a unit is caught only if its
        // own cell took fire. Losses wait for the second loop, when the whole area has been lit.
        if (IgniteCell(caster, cell) && IsCellOccupied(cell)) caught.push_back(GetUnitAtCell(cell));
    }
    for (const OfficerId unit : caught) BurnUnitSoldiers(unit);
    BattleScreen().WaitStepsOrInput(4);
}

/// Such slaughter may shorten the caster's life.
void RollSpecialAttackRegret(OfficerId caster) {
    // The chance is 1 percent at `kMaxAbility` charm and grows by one for every 8 points below it;
    // 40 points below gives 6.
    if (!ChancePercent((kMaxAbility - GetOfficerCharm(caster)) / 8 + 1)) return;
    OfficerSays(caster,
                "我不想使用\n這個計策…\x1A"
                "W嗯…"_big5);
    // The lifespan stops at 0.
    SetOfficerLifespan(caster, std::max(GetOfficerLifespan(caster) - 1, 0));
}

/// Shows the cells that will be struck while the player confirms and the caster cries out. False when he declines.
bool Announce(OfficerId caster, const std::vector<Cell>& cells, Confirm confirm, std::string_view question,
              std::string_view cry) {
    // The highlight is taken down on both paths, so a refusal leaves no marks on the map. With
    // `Confirm::kNo` the question is skipped but the cells and the cry are still shown.
    ShowSkillRange(cells);
    const bool confirmed = confirm == Confirm::kNo || BattleDialog().AskYesNo(question);
    if (confirmed) OfficerSays(caster, cry);
    HideSkillRange();
    return confirmed;
}

void Exhaust(OfficerId caster, int stamina) {
    ReduceUnitStamina(caster, stamina);
    BattleScreen().WaitStepsOrInput(5);
}

std::optional<Cell> PickCellInRange(std::string_view prompt, const std::vector<Cell>& cells) {
    ShowSkillRange(cells);
    const std::optional<Cell> cell = PickCellAmong(prompt, cells);
    HideSkillRange();
    return cell;
}

// The player picks a cell, not a direction. The paths for all facings are offered together, and
// `facing_of` turns the chosen cell back into the facing whose path crosses it.
bool UseSerpentSweep(OfficerId caster) {
    std::vector<Cell> cells;
    Grid<Facing> facing_of;
    for (const Facing facing : kAllFacings) {
        for (const Cell cell : ListSweepCells(GetUnitPosition(caster), facing)) {
            cells.push_back(cell);
            facing_of[cell] = facing;
        }
    }
    // The stamina in the prompt is written out, so it must be changed together with
    // `kSweepStamina`. The same holds for the questions of the other attacks. Picking a cell is
    // the only confirmation here.
    const std::optional<Cell> cell = PickCellInRange("朝那個方向放火？\n（需要體力：50）"_big5, cells);
    if (cell) DoSerpentSweep(caster, facing_of[*cell]);
    return cell.has_value();
}

// The attack is a template argument so that each instance fits the table's plain `use` pointer.
template <bool (*kPerform)(OfficerId, Cell, Confirm)>
bool AimAndPerform(OfficerId caster) {
    const std::vector<Cell> cells = ListCellsInDistanceBand(GetUnitPosition(caster), 1, kSpecialAttackReach);
    for (;;) {
        const std::optional<Cell> cell = PickCellInRange(FormatMessage(msg::kFireTargetPrompt), cells);
        // Declining the attack's own question leads back to picking another cell. Only cancelling
        // the pick, and then agreeing to stop, leaves the loop without an attack.
        if (cell && kPerform(caster, *cell, Confirm::kAsk)) return true;
        if (!cell && BattleDialog().AskYesNo("終止嗎？"_big5)) return false;
    }
}

bool UseLightning(OfficerId caster) { return CastLightning(caster, Confirm::kAsk); }

struct SpecialAttackRule {
    SpecialAttack attack;
    std::string_view name;
    int stamina;
    bool (*use)(OfficerId caster);
};

// Rows must stand in the order of the `SpecialAttack` values, because `CanUseSpecialAttack` uses
// the value as an index.
constexpr std::array<SpecialAttackRule, kSpecialAttackCount> kSpecialAttackTable{{
    {SpecialAttack::kSerpentSweep, "大蛇薙"_big5, kSweepStamina, UseSerpentSweep},
    {SpecialAttack::kFireWall, "火壁"_big5, kFireWallStamina, AimAndPerform<PerformFireWall>},
    {SpecialAttack::kLightning, "雷光"_big5, kLightningStamina, UseLightning},
    {SpecialAttack::kMeteor, "隕石"_big5, kMeteorStamina, AimAndPerform<PerformMeteor>},
}};

std::vector<SpecialAttackRule> ListUsableSpecialAttacks(OfficerId caster) {
    std::vector<SpecialAttackRule> usable;
    for (const SpecialAttackRule& rule : kSpecialAttackTable) {
        if (CanUseSpecialAttack(rule.attack, caster)) usable.push_back(rule);
    }
    return usable;
}

/// Of the steps that get nearer the target, the one that stays closest to the middle of the line.
Cell NextFireWallCell(Cell cell, Cell from, Cell target) {
    // The sum of squares is least midway between the ends, which bends the path toward the
    // straight line. From (0, 0) to (2, 2), standing on (1, 0), the step to (1, 1) scores 2 + 2 =
    // 4 and the step to (2, 0) scores 4 + 4 = 8, so (1, 1) wins.
    const auto detour = [&](Cell next) { return SquaredDistance(next, from) + SquaredDistance(next, target); };
    Cell best = kNoCell;
    for (const Facing way : kAllFacings) {
        const Cell next = Neighbour(cell, way);
        // Every step must be strictly nearer the target. This is what brings the loop in
        // `ListFireWallCells` to an end.
        if (!IsOnMap(next) || CellDistance(next, target) >= CellDistance(cell, target)) continue;
        if (best == kNoCell || detour(next) < detour(best)) best = next;
    }
    return best;
}

}  // namespace

bool CanUseSpecialAttack(SpecialAttack attack, OfficerId caster) {
    if (!IsSpecialAttackOpen(attack) || !IsUnitOnCastleCell(caster) ||
        !HasStamina(caster, kSpecialAttackTable[ToNumber(attack)].stamina)) {
        return false;
    }
    // Lightning needs rain and an enemy in reach; the other three need dry weather. Lightning is
    // therefore never offered beside a fire attack.
    return attack == SpecialAttack::kLightning ? IsRaining() && !ListLightningTargets(caster).empty() : !IsRaining();
}

bool CanUseAnySpecialAttack(OfficerId caster) { return !ListUsableSpecialAttacks(caster).empty(); }

bool SpecialAttackMenu(OfficerId caster) {
    const std::vector<SpecialAttackRule> usable = ListUsableSpecialAttacks(caster);
    if (usable.empty()) return false;
    std::vector<std::string_view> names;
    for (const SpecialAttackRule& rule : usable) names.push_back(rule.name);
    const std::optional<int> choice = BattleOrders().PickFromListMenu(names);
    // The choice is an index into `names`, which was filled in step with `usable`. A cancelled
    // menu gives no value and returns false before the index is used.
    return choice && usable[*choice].use(caster);
}

std::vector<Cell> ListSweepCells(Cell from, Facing facing) {
    std::vector<Cell> cells;
    for (const CellOffset step : kSweepPattern) {
        // The position moves on even when the cell is not swept, since each step is relative to
        // the one before. Skipping it would shift the rest of the path.
        from = from + TurnedToward(step, facing);
        if (IsSweptCell(from)) cells.push_back(from);
    }
    return cells;
}

// Cells run from the caster's side to the target, which is included. A target equal to the start
// gives an empty list.
std::vector<Cell> ListFireWallCells(Cell from, Cell target) {
    std::vector<Cell> cells;
    for (Cell cell = from; IsOnMap(cell) && cell != target;) {
        cell = NextFireWallCell(cell, from, target);
        cells.push_back(cell);
    }
    return cells;
}

// The band starts at 0, so the target cell itself is struck. An aim within `kMeteorRadius` of the
// caster covers his own cell too.
std::vector<Cell> ListMeteorCells(Cell target) { return ListCellsInDistanceBand(target, 0, kMeteorRadius); }

OfficerList ListLightningTargets(OfficerId caster) {
    return ListUnitsWithin(caster, kLightningReach, Relation::kEnemies);
}

// Asks nothing, so the facing must be settled by the caller. The cells are worked out again from
// the caster's present position.
void DoSerpentSweep(OfficerId caster, Facing facing) {
    const std::vector<Cell> cells = ListSweepCells(GetUnitPosition(caster), facing);
    ShowSkillRange(cells);
    OfficerSays(caster, "吃我"_big5);
    BattleScreen().PlayMapFigure(MapFigure::kSweepRing, GetUnitPosition(caster));
    OfficerSays(caster, "一刀！"_big5);
    HideSkillRange();
    BurnArea(caster, cells);
    ReduceUnitStamina(caster, kSweepStamina);
    RollSpecialAttackRegret(caster);
}

// A refusal returns before any fire or cost. Unlike the other three attacks, this one does not
// call `RollSpecialAttackRegret`.
bool PerformFireWall(OfficerId caster, Cell target, Confirm confirm) {
    const std::vector<Cell> cells = ListFireWallCells(GetUnitPosition(caster), target);
    if (!Announce(caster, cells, confirm, "點火，可以嗎？\n（需要體力：30）"_big5, "燒光吧！"_big5)) return false;
    BurnArea(caster, cells);
    Exhaust(caster, kFireWallStamina);
    return true;
}

bool CastLightning(OfficerId caster, Confirm confirm) {
    const OfficerList targets = ListLightningTargets(caster);
    const std::vector<Cell> cells = ListCellsInDistanceBand(GetUnitPosition(caster), 1, kLightningReach);
    // Without targets it fails before anything is shown or asked.
    if (targets.empty() ||
        !Announce(caster, cells, confirm, "雷擊，可以嗎？\n（需要體力：80）"_big5, "馬上讓你們昇天！"_big5)) {
        return false;
    }
    BattleScreen().DarkenBattleColours();
    BattleScreen().WaitStepsOrInput(2);
    // Every target's cell flashes, even if the bolt then misses. The stamina is spent however many
    // are hit, and the battle colours must be put back after the loop because they were darkened
    // before it.
    for (const OfficerId target : targets) {
        BattleScreen().FlashUnitCellThrice(target);
        if (RollLightning(caster, target)) LightningStrike(caster, target);
    }
    BattleScreen().WaitStepsOrInput(1);
    BattleScreen().ApplyBattleColours();
    Exhaust(caster, kLightningStamina);
    RollSpecialAttackRegret(caster);
    return true;
}

bool PerformMeteor(OfficerId caster, Cell target, Confirm confirm) {
    const std::vector<Cell> cells = ListMeteorCells(target);
    if (!Announce(caster, cells, confirm, "點火，可以嗎？\n（需要體力：80）"_big5, "接受上天的懲罰吧！"_big5))
        return false;
    BattleScreen().PlayMapFigure(MapFigure::kMeteor, target);
    BurnArea(caster, cells);
    Exhaust(caster, kMeteorStamina);
    RollSpecialAttackRegret(caster);
    return true;
}

// Equal intelligence gives the full `kPercent`. Each point the target has over the caster takes
// one off, and the floor of 0 keeps a wide gap from going negative. `PlanLightning` calls this
// too, to judge whom a bolt would hit.
bool RollLightning(OfficerId caster, OfficerId target) {
    const int chance = GetOfficerIntelligence(caster) + kPercent - GetOfficerIntelligence(target);
    return SeededChance(std::max(chance, 0), caster, target);
}

void LightningStrike(OfficerId caster, OfficerId target) {
    const int soldiers = GetUnitFightingSoldiers(target);
    // Takes 50 to 70 percent of the soldiers and one more. With 200 soldiers and a draw of 10 the
    // loss is 60 percent, 120 + 1 = 121. The cap below keeps a unit with no soldiers from losing
    // that extra one.
    const int loss = PercentOf(soldiers, RandomBelow(21) + 50) + 1;
    ApplyBattleLoss(caster, target, std::min(loss, soldiers), Critical::kNever);
    ConfuseUnit(target);
    ShowUnitLosses(target);
}

}  // namespace tessaral
