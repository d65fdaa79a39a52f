/*
 * Lights cells, spreads and quenches fires, and makes units and the depot pay for standing in
 * them. RunFireStep works in a fixed order: rain, a copy of what still burns, wind, redrawing,
 * damage. The copy serves twice, as the source of the spread and as the test that tells an old
 * fire from a fresh one. FireChance, the odds of lighting a cell under a unit, draws on the same
 * fuel table as the spread.
 */
#include "battle/rules/fire.h"

#include <algorithm>

#include "battle/presenter/presenter.h"
#include "battle/rules/abilities.h"
#include "battle/rules/damage.h"
#include "battle/rules/rolls.h"
#include "battle/state/field.h"
#include "battle/state/sides.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

struct Fuel {
    std::optional<int> burn_value;
    int catch_chance = 0;  ///< From a fire next to it.
};

// Indexed by the terrain's number, so the rows must keep the order of Terrain. An empty row has no
// burn value and a catch chance of 0, so such ground can neither be lit nor catch from a
// neighbour.
constexpr std::array<Fuel, kTerrainCount> kFuels{{
    {},        // obstacle
    {13, 60},  // plain
    {12, 40},  // rough
    {16, 80},  // forest
    {10, 50},  // mountain
    {},        // water
    {},        // marsh
    {6, 10},   // castle
    {6, 10},   // fort
}};

/// Where each wind carries the sparks, from the south wind on.
constexpr std::array<std::array<CellOffset, 3>, kWindCount - 1> kDownwind{{
    {kStepNorth, kStepNorthEast, kStepNorthWest},
    {kStepNorth, kStepEast, kStepNorthEast},
    {kStepEast, kStepNorthEast, kStepSouthEast},
    {kStepEast, kStepSouth, kStepSouthEast},
    {kStepSouth, kStepSouthEast, kStepSouthWest},
    {kStepSouth, kStepWest, kStepSouthWest},
    {kStepWest, kStepSouthWest, kStepNorthWest},
    {kStepNorth, kStepWest, kStepNorthWest},
}};

constexpr int kRainQuenchChance = 70;
constexpr int kMoraleKeptInFire = 70;

Fuel GetFuel(Cell cell) { return IsCellPassable(cell) ? kFuels[ToNumber(GetTerrainAt(cell))] : Fuel{}; }

void SpreadFire(Cell cell) {
    // The table has no row for a calm, hence the minus one; the caller must have ruled a calm out.
    for (const CellOffset step : kDownwind[ToNumber(GetWind()) - 1]) {
        const Cell next = cell + step;
        if (IsCellPassable(next) && ChancePercent(GetFuel(next).catch_chance)) SetCellBurning(next, true);
    }
}

/// The wind moves a fire on and leaves ashes behind it; in a calm it burns where it is.
void SpreadFiresWithWind(const Grid<bool>& fires) {
    if (GetWind() == Wind::kCalm) return;
    // The fires go out before the spread, which reads the copy, so a cell lit now does not pass
    // fire on in the same step. An old fire's cell burns on only if sparks from another fire catch
    // there.
    for (const Cell cell : kAllCells) SetCellBurning(cell, false);
    for (const Cell cell : kAllCells) {
        if (fires[cell]) SpreadFire(cell);
    }
}

/// Unlike a fresh fire, one that has burnt all night kills.
void BurnUnitInOldFire(OfficerId unit) {
    // 15 to 25% fall, and 20 to 40% of those are only wounded. Of 1000 soldiers at 20% and 30%,
    // 200 fall: 60 wounded and 140 lost.
    const int fallen = PercentOf(GetUnitFightingSoldiers(unit), 15 + RandomBelow(11));
    const int wounded = PercentOf(fallen, 20 + RandomBelow(21));
    SetOfficerMorale(unit, PercentOf(GetOfficerMorale(unit), kMoraleKeptInFire));
    TakeSoldierLoss(unit, fallen - wounded);
    AddUnitWounded(unit, wounded);
    ShowUnitLosses(unit);
}

void BurnUnitsAndDepot(Cell cell, bool is_old_fire) {
    if (IsCellOccupied(cell)) (is_old_fire ? BurnUnitInOldFire : BurnUnitSoldiers)(GetUnitAtCell(cell));
    if (IsCellDepot(cell)) {
        SetSideProvisions(Side::kAttacker, PercentOf(GetSideProvisions(Side::kAttacker), 61 + RandomBelow(20)));
        BattleScreen().DrawProvisions();
    }
}

}  // namespace

std::optional<int> CellBurnValue(Cell cell) { return GetFuel(cell).burn_value; }
bool IsCellBurnable(Cell cell) { return CellBurnValue(cell).has_value(); }
bool IsUnitCellBurnable(OfficerId officer) { return IsCellBurnable(GetUnitPosition(officer)); }

int FireChance(OfficerId caster, OfficerId target) {
    const std::optional<int> burn_value = CellBurnValue(GetUnitPosition(target));
    if (!burn_value) return 0;
    // Tested before wariness, so a wary target in rattan or without formation still burns for
    // certain on ground that can burn.
    if (HasRattanArmour(target) || IsUnitWithoutFormation(target)) return kPercent;
    if (IsUnitWaryOfSkill(target, Trick::kFireAttack)) return 0;
    const int craft = 2 * GetOfficerIntelligence(caster) + GetOfficerTraining(caster);
    // Intelligence 90 and training 60 make a craft of 240. In forest (16) the dampness is 60,
    // giving 160 - 100 = 60%; on a plain (13) it is 105, giving 160 - 115 = 45%.
    const int dampness = (20 - *burn_value) * 15;
    return std::clamp(craft * 2 / 3 - (craft + dampness) / 3, 0, kPercent);
}

bool RollFireAttack(OfficerId caster, OfficerId target) {
    return SeededChance(FireChance(caster, target), caster, target);
}

bool IgniteCell(OfficerId caster, Cell cell) {
    if (!IsCellBurnable(cell) || (IsCellOccupied(cell) && !RollFireAttack(caster, GetUnitAtCell(cell)))) return false;
    SetCellFireAndRedraw(cell, true);
    return true;
}

void SetCellFireAndRedraw(Cell cell, bool burning) {
    SetCellBurning(cell, burning);
    BattleScreen().RedrawCell(cell);
}

void PutOutFiresByRain() {
    if (!IsRaining()) return;
    for (const Cell cell : kAllCells) {
        if (IsCellBurning(cell) && (GetWeather() == Weather::kHeavyRain || ChancePercent(kRainQuenchChance))) {
            SetCellFireAndRedraw(cell, false);
        }
    }
}

void RunFireStep() {
    PutOutFiresByRain();
    Grid<bool> old_fires;
    for (const Cell cell : kAllCells) old_fires[cell] = IsCellBurning(cell);
    SpreadFiresWithWind(old_fires);
    for (const Cell cell : kAllCells) {
        if (IsCellBurning(cell) != old_fires[cell]) BattleScreen().RedrawCell(cell);
    }
    for (const Cell cell : kAllCells) {
        if (IsCellBurning(cell)) BurnUnitsAndDepot(cell, old_fires[cell]);
    }
}

}  // namespace tessaral
