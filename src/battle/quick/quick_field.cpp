/*
 * Builds the field of a quick battle and puts units on it. Terrain is drawn first, castles then
 * overwrite the start of the first row, and units are placed last, since their search depends on
 * which cells are castles and which are free. Units still on the march are passed over at set-up
 * and placed by the daily countdown through the same routine.
 */
#include "battle/quick/quick_field.h"

#include <algorithm>
#include <array>

#include "battle/flow/set_up.h"
#include "battle/state/field.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/city.h"
#include "core/records/geography.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

constexpr std::array kCommonGrounds{Terrain::kPlain, Terrain::kRough, Terrain::kForest};
constexpr int kDefencePerCastle = 150;
constexpr int kMaxQuickCastles = 6;

/// Mountains cover two fifths of a hilly field, and water three fifths of a wet one.
void BuildQuickTerrain() {
    // A palette of five grounds from which each cell draws at random. The shares are therefore
    // chances, not exact counts, and a common ground may fill several entries or none.
    std::array<Terrain, 5> grounds{};
    for (Terrain& ground : grounds) ground = RandomEntry(kCommonGrounds);
    const Terrain prevailing = GetPrevailingGround();
    if (prevailing != Terrain::kPlain) std::fill_n(grounds.begin(), prevailing == Terrain::kWater ? 3 : 2, prevailing);
    for (const Cell cell : kAllCells) SetTerrainAt(cell, RandomEntry(grounds));
}

void PlaceQuickCastles() {
    // A defence of 400 gives 400 / 150 + 1 = 3 castles; from 750 on the limit of 6 is reached.
    const int castles = std::min(GetCityDefence(BattleCity()) / kDefencePerCastle + 1, kMaxQuickCastles);
    for (int x = 0; x < castles; ++x) SetTerrainAt({x, 0}, Terrain::kCastle);
    ListCastleCells();
}

/// The castles come first in the field, so defenders fill them before any other cell.
void PlaceArrivingUnitQuick(OfficerId unit) {
    const bool attacks = IsUnitInAttackerCamp(unit);
    // Attackers pass over castles even when these are free.
    const auto is_placeable = [attacks](Cell cell) { return IsCellFree(cell) && !(attacks && IsCastleCell(cell)); };
    const auto found = std::find_if(kAllCells.begin(), kAllCells.end(), is_placeable);
    // With no suitable cell left, the unit goes to the first cell, even if that one is taken.
    SetUnitPosition(unit, found != kAllCells.end() ? *found : kAllCells.front());
    PutUnitOnGrid(unit);
    SetUnitFacing(unit, attacks ? Facing::kSouth : Facing::kNorth);
}

OfficerList ListAllUnits() { return ListUnitsOfRelatedSides(Side::kDefender, Relation::kEveryone); }

void DeployQuickSides() {
    for (const OfficerId unit : ListAllUnits()) {
        SetUnitDelegated(unit);
        // Delegation comes before this test, so units that arrive later are delegated too.
        if (GetUnitArrivalDelay(unit) != 0) continue;
        PlaceArrivingUnitQuick(unit);
        // The depot goes to the first unit of the attacking side itself that is placed; an ally in
        // its camp does not count.
        if (GetUnitSide(unit) == Side::kAttacker && GetDepotPosition() == kNoCell) {
            SetDepotPosition(GetUnitPosition(unit));
        }
    }
}

}  // namespace

Terrain GetPrevailingGround() {
    switch (GetCityTerrainType(BattleCity())) {
        case TerrainType::kHills: return Terrain::kMountain;
        case TerrainType::kWater: return Terrain::kWater;
        case TerrainType::kFlat: break;
    }
    return Terrain::kPlain;
}

void SetUpQuickBattle() {
    ResetBattleState();
    BuildQuickTerrain();
    PlaceQuickCastles();
    DeployQuickSides();
}

void AdvanceAllQuickArrivals() {
    for (const OfficerId unit : ListAllUnits()) {
        const int delay = GetUnitArrivalDelay(unit);
        // Zero means already placed, and skipping it keeps the delay from going negative. A delay
        // of 1 drops to 0 and the unit is placed on the same day.
        if (delay == 0) continue;
        SetUnitArrivalDelay(unit, delay - 1);
        if (delay == 1) PlaceArrivingUnitQuick(unit);
    }
}

}  // namespace tessaral
