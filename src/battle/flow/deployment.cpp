/*
 * Places the units of each side on the map and chooses the cell of the attackers' depot. For a
 * computer side each valid cell of the unit's zone is scored and the best one taken; a player
 * picks among highlighted cells. Both ways end in the same step, which records the position,
 * closes the cell to further units and checks for captures. Units are placed one after another, so
 * each placement changes the room and the scores for the next, and a unit that finds no room is
 * put off by a day.
 */
#include "battle/flow/deployment.h"

#include <algorithm>

#include "battle/presenter/highlights.h"
#include "battle/presenter/presenter.h"
#include "battle/rules/captures.h"
#include "battle/state/sides.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "core/script/format_message.h"
#include "framework/base/random.h"
#include "messages/battle/orders.h"

namespace tessaral {
namespace {

// What the computer likes in a cell for a unit...
constexpr int kZoneRankScore = 100;
constexpr int kCastleScore = 5;
constexpr int kPassableScore = 5;
constexpr int kFriendScore = 6;
constexpr int kFriendReach = 3;
constexpr int kRulerReach = 20;
// ...and for the depot.
constexpr int kGuardedDepotScore = 50;
constexpr int kDryDepotScore = 100;

void PutUnitOnDeploymentCell(OfficerId officer, Cell cell) {
    // The position comes first, since the grid, redraw and capture calls below are given only the
    // officer.
    SetUnitPosition(officer, cell);
    SetUnitFacing(officer, Facing::kNorth);
    PutUnitOnGrid(officer);
    SetCellDeployable(cell, false);
    RedrawUnitCell(officer);
    RedrawTroopCounts();
    CheckCaptures(officer);
}

void PlaceDepotAt(Cell cell) {
    SetDepotPosition(cell);
    BattleScreen().RedrawCell(cell);
}

/// The best cell of the zone, or `kNoCell`; among equals chance decides.
template <typename Score>
Cell FindBestZoneCell(Zone zone, ZoneCells which, Score score_of) {
    Cell best = kNoCell;
    // A cell must score above zero to be chosen at all, so every score function has to give at
    // least 1 to an acceptable cell.
    int best_score = 0;
    for (const Cell cell : CellsFromRandomColumnAndRow()) {
        if (!IsZoneCellValid(cell, zone, which)) continue;
        const int score = score_of(cell);
        // Strictly greater keeps the first of several equal cells; the random start of the walk is
        // what makes that a matter of chance.
        if (score > best_score) {
            best = cell;
            best_score = score;
        }
    }
    return best;
}

int ScoreDepotCell(Cell cell) {
    // Dry ground outweighs a guard: an empty dry cell scores 101 to 110, an occupied water cell 51
    // to 60, and an occupied dry one 151 to 160.
    return 1 + RandomBelow(10) + (IsCellOccupied(cell) ? kGuardedDepotScore : 0) +
           (GetTerrainAt(cell) == Terrain::kWater ? 0 : kDryDepotScore);
}

/// In the zone of the attacker who arrives first.
Cell FindBestDepotCell() {
    const OfficerList units = GetSideUnits(Side::kAttacker);
    // Without this, an empty list would make `min_element` return its end, which must not be read.
    if (units.empty()) return kNoCell;
    const OfficerId earliest = *std::min_element(units.begin(), units.end(), [](OfficerId a, OfficerId b) {
        return GetUnitArrivalDelay(a) < GetUnitArrivalDelay(b);
    });
    return FindBestZoneCell(GetUnitZone(earliest), ZoneCells::kAny, ScoreDepotCell);
}

/// The part of a cell's score that holds on every day: a castle, friends close by, and the ruler near.
int ScoreCompany(OfficerId officer, Cell cell) {
    int score = (IsUntakenCastleAt(cell) ? kCastleScore : 0) + (IsCellPassable(cell) ? kPassableScore : 0);
    const OfficerList friends = ListUnitsOnMap(officer, Relation::kFriends);
    for (const OfficerId unit : friends) {
        // Each friend within three cells counts separately, so units tend to gather around those
        // already placed.
        if (CellDistance(cell, GetUnitPosition(unit)) <= kFriendReach) score += kFriendScore;
    }
    const auto ruler = std::find_if(friends.begin(), friends.end(), IsOfficerRuler);
    // A ruler 4 cells away adds 16, and from 20 cells on nothing. He counts only once he is on the
    // map himself.
    if (ruler != friends.end()) score += std::max(kRulerReach - CellDistance(cell, GetUnitPosition(*ruler)), 0);
    return score;
}

template <typename Score>
void PlaceUnitByComputer(OfficerId officer, Score score_position) {
    const Cell best = FindBestZoneCell(GetDeploymentZone(officer), ZoneCells::kFreeOnly,
                                       [&](Cell cell) { return score_position(cell) + ScoreCompany(officer, cell); });
    if (best != kNoCell) PutUnitOnDeploymentCell(officer, best);
}

/// Calls `place` for each arrived unit that has room; the others wait a day.
template <typename Place>
void ForEachUnitToDeploy(Side side, Place place) {
    for (const OfficerId officer : GetSideUnits(side)) {
        if (GetUnitArrivalDelay(officer) != 0) continue;
        // Counted anew for each unit, because those placed before it have used up cells.
        if (CountValidZoneCells(officer, ZoneCells::kFreeOnly) > 0) {
            place(officer);
        } else {
            SetUnitArrivalDelay(officer, 1);
        }
    }
}

void DeployComputerSide(Side side) {
    // The first defender, who is the ruler if he is there, keeps away from where the enemy is expected.
    Cell keep_away_from = FindBestDepotCell();
    ForEachUnitToDeploy(side, [&](OfficerId officer) {
        PlaceUnitByComputer(officer, [&](Cell cell) {
            const Zone zone = GetZoneAt(cell);
            // Cells below the defender zones all get the same low score. Among the others a zone
            // numbered one higher makes up for 100 cells of distance.
            return zone < kDefenderZone ? 1 : kZoneRankScore * zone + CellDistance(cell, keep_away_from);
        });
        // Cleared after the first unit placed, so the guess at the enemy's depot steers that unit
        // alone.
        keep_away_from = kNoCell;
    });
    // Comes after the units, because the scoring favours a cell that one of them occupies.
    if (side == Side::kAttacker) PlaceDepotAt(FindBestDepotCell());
}

void DeployPlayerSide(Side side) {
    SetCurrentSide(side);
    // One object serves the whole side, so it can remember which zone is already shown from one
    // unit to the next.
    PlayerPlacement placement;
    OfficerId first;
    ForEachUnitToDeploy(side, [&](OfficerId officer) {
        // The depot goes in the zone of the first unit placed; if no unit found room, no depot is
        // asked for.
        if (IsNoOfficer(first)) first = officer;
        placement.PlaceUnit(officer);
    });
    if (side == Side::kAttacker && !IsNoOfficer(first)) placement.PlaceDepot(first);
    placement.Finish();
}

/// The first cell of the zone in the last row that has one, both counted from a random start.
Cell FindZoneCell(Zone zone) {
    Cell found = kNoCell;
    for (const Cell cell : CellsFromRandomRowAndColumn()) {
        // Within a row the first match stays, as later cells of that row are passed over; a match
        // in a later row replaces it.
        if (cell.y != found.y && IsZoneCellValid(cell, zone, ZoneCells::kAny)) found = cell;
    }
    return found;
}

void BringZoneIntoView(Zone zone, ZoneCells which) {
    const auto is_visible = [&](Cell cell) {
        return IsZoneCellValid(cell, zone, which) && BattleScreen().IsCellInView(cell);
    };
    // The map stays put as long as one usable cell is in view, which spares the player needless
    // jumps.
    if (std::any_of(kAllCells.begin(), kAllCells.end(), is_visible)) return;
    const Cell cell = FindZoneCell(zone);
    if (cell != kNoCell && !BattleScreen().IsCellInView(cell)) BattleScreen().CenterMapOnCell(cell);
}

/// There is no cancelling.
Cell PickDeploymentCell(std::string_view prompt) {
    // Cancelling or picking another cell just asks again, so at least one cell must have been
    // marked deployable beforehand or the loop would not end.
    for (;;) {
        const std::optional<Cell> cell = BattleOrders().PickMapCell(prompt);
        if (cell && IsCellDeployable(*cell)) return *cell;
    }
}

}  // namespace

void DeployAllSides() {
    for (const Side side : ListExistingSides()) {
        if (IsSidePlayerControlled(side)) {
            DeployPlayerSide(side);
        } else {
            DeployComputerSide(side);
        }
    }
    // Drawn last, because deployment can turn units without room into later arrivals.
    BattleScreen().DrawAllReinforcementIcons();
}

void PlayerPlacement::Finish() {
    // A remembered zone also means that cells are highlighted, so finishing twice, or with nothing
    // shown, does no harm.
    if (shown_zone_) HideDeployableCells();
    shown_zone_.reset();
}

void PlayerPlacement::PlaceUnit(OfficerId officer) {
    ShowDeployableCells(officer, ZoneCells::kFreeOnly);
    const Zone zone = GetDeploymentZone(officer);
    // The highlight is renewed for each unit, but the map moves only when the zone changes.
    if (zone != shown_zone_) BringZoneIntoView(zone, ZoneCells::kFreeOnly);
    shown_zone_ = zone;
    const std::string prompt =
        FormatMessage(msg::kDeployUnitPrompt, officer, GetFormationFullName(GetOfficerFormation(officer)),
                      GetUnitFightingSoldiers(officer));
    PutUnitOnDeploymentCell(officer, PickDeploymentCell(prompt));
}

void PlayerPlacement::PlaceDepot(OfficerId officer) {
    // Unlike a unit, the depot may share a cell with a unit, hence `kAny`.
    ShowDeployableCells(officer, ZoneCells::kAny);
    shown_zone_ = GetDeploymentZone(officer);
    BringZoneIntoView(*shown_zone_, ZoneCells::kAny);
    PlaceDepotAt(PickDeploymentCell(FormatMessage(msg::kDeployDepotPrompt)));
}

void PlaceArrivalByComputer(OfficerId officer) {
    // The constant 1 lifts each free cell above the zero threshold, and the company score alone
    // then ranks them.
    PlaceUnitByComputer(officer, [](Cell /*cell*/) { return 1; });
}

}  // namespace tessaral
