/*
 * Finds cells for computer units by scoring candidates and keeping the best. ScoreDefensiveCell
 * measures cover for some searches, while the others go by how heavily the enemy bears on a cell.
 * Equal scores go to the cell tried first, so random starting points and shuffled directions
 * decide among equals. Where a search starts from a score of 0, a cell must score above that to be
 * taken at all.
 */
#include "battle/ai/cell_choice.h"

#include <algorithm>

#include "battle/ai/best_choice.h"
#include "battle/ai/threats.h"
#include "battle/rules/abilities.h"
#include "battle/rules/paths.h"
#include "battle/state/field.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

/// The place itself and its neighbours to the north, east and south.
constexpr int kPressedCandidates = 4;
constexpr int kRestlessChance = 25;

bool IsOpen(Cell cell) { return IsCellPassable(cell) && IsCellFree(cell); }
bool IsOpenInRange(Cell cell) { return IsCellInMoveRange(cell) && IsOpen(cell); }

int CountAround(OfficerId unit, Cell cell, Relation relation) {
    return static_cast<int>(ListUnitsAround(unit, cell, relation).size());
}

/// Falls off more slowly than a threat, and without a limit.
int Exposure(const OfficerList& enemies, Cell cell) {
    int exposure = 0;
    for (const OfficerId enemy : enemies) {
        // The 8 in the divisor keeps it above zero and softens the fall: a strength of 1000 adds
        // 1000 on the enemy's own cell and 500 at a squared distance of 8.
        exposure += UnitStrength(enemy) * 8 / (SquaredDistance(GetUnitPosition(enemy), cell) + 8);
    }
    return exposure;
}

/// Two winds blow each way, starting with the south and the south-west, which blow north.
bool IsDownwind(Facing way) { return (ToNumber(GetWind()) + 1) / 2 == ToNumber(way) + 1; }

Cell FindMostPressedCell(const OfficerList& enemies, Cell place, int threat_to_beat, bool (*will_do)(Cell)) {
    BestChoice<Cell> best(kNoCell, threat_to_beat);
    const int first = RandomBelow(kPressedCandidates + 1);
    for (int i = 0; i < kPressedCandidates; ++i) {
        // A draw of 4 wraps round to index 0, just as a draw of 0 starts there.
        const Cell cell = place + kNeighbourOffsets[(first + i) % kPressedCandidates];
        // Counts as at least 1, so that with a threat of 0 to beat even a quiet cell qualifies.
        if (will_do(cell)) best.Offer(cell, std::max(ThreatAtCell(enemies, cell), 1));
    }
    return best.Get();
}

int ApplySideOfAttack(int score, OfficerId target, Facing side) {
    // A square gives nothing away on any side, and a yoke covers the flanks but not the back. A
    // score of 1000 becomes 1500 from behind and 1200 from an open flank.
    if (IsUnitInFormation(target, Formation::kSquare)) return score;
    if (side == Opposite(GetUnitFacing(target))) return score * 3 / 2;
    const bool open_flank =
        ArePerpendicular(side, GetUnitFacing(target)) && !IsUnitInFormation(target, Formation::kYoke);
    return open_flank ? score * 12 / 10 : score;
}

}  // namespace

int ScoreDefensiveCell(OfficerId unit, Cell cell) {
    // The factor of 100 keeps one decimal of the root, and holds the menace at 10 or more, so the
    // division is always possible. Cover of 10 with four friends and no enemies gives 10 * 100 *
    // 20 / 10 = 2000; three enemies would halve it. One friend counts the same as none.
    const int support = IntSqrt(100 * std::max(CountAround(unit, cell, Relation::kFriends), 1));
    const int menace = IntSqrt(100 * (CountAround(unit, cell, Relation::kEnemies) + 1));
    const int score = GetTerrainDefence(unit, cell) * 100 * support / menace;
    return IsCastleCell(cell) || GetTerrainAt(cell) == Terrain::kFort ? score * 4 / 3 : score;
}

Cell FindSafestReachableCell(OfficerId unit) {
    const OfficerList enemies = ListUnitsOnMap(unit, Relation::kEnemies);
    BestChoice<Cell> best;
    for (const Cell cell : CellsFromRandomRowAndColumn()) {
        if (IsOpenInRange(cell)) best.Offer(cell, -Exposure(enemies, cell));
    }
    return best.Get();
}

Cell FindBestNeighbourCell(OfficerId unit) {
    BestChoice<Cell> best(kNoCell, 0);
    for (const Facing way : ShuffleDirections()) {
        const Cell cell = Neighbour(GetUnitPosition(unit), way);
        if (!IsOpen(cell)) continue;
        const int score = ScoreDefensiveCell(unit, cell);
        // Any way but downwind lifts a score of 1000 to 1200. The marked move range plays no part
        // in this search.
        best.Offer(cell, IsDownwind(way) ? score : score + score / 5);
    }
    return best.Get();
}

Cell FindPressedCellNear(OfficerId unit, Cell place) {
    if (place == GetUnitPosition(unit)) return kNoCell;
    const OfficerList enemies = ListUnitsOnMap(unit, Relation::kEnemies);
    return FindMostPressedCell(enemies, place, IsUnitCellBurning(unit) ? 0 : ThreatAtCell(enemies, place), IsOpen);
}

Cell FindPressedCellInRangeNear(OfficerId unit, Cell place) {
    return FindMostPressedCell(ListUnitsOnMap(unit, Relation::kEnemies), place, 0, IsOpenInRange);
}

Cell FindBestAdjacentCell(OfficerId unit, OfficerId target) {
    BestChoice<Cell> best(kNoCell, 0);
    if (UnitDistance(unit, target) == 1) {
        // The unit's own cell stands as the fallback whatever its score. Taking 1 off makes it
        // lose a tie that it would otherwise win by coming first.
        best = {GetUnitPosition(unit), GetUnitTerrainDefence(unit) - (ChancePercent(kRestlessChance) ? 1 : 0)};
    }
    for (const Facing side : ShuffleDirections()) {
        const Cell cell = Neighbour(GetUnitPosition(target), side);
        if (IsOpenInRange(cell)) best.Offer(cell, ApplySideOfAttack(ScoreDefensiveCell(unit, cell), target, side));
    }
    return best.Get();
}

Cell FindRangedCellAgainst(OfficerId unit, OfficerId target) {
    if (!IsUnitOnMap(unit) || !IsUnitOnMap(target)) return kNoCell;
    const int range = GetUnitRange(unit);
    BestChoice<Cell> best(kNoCell, 0);
    for (const Cell cell : CellsFromRandomRowAndColumn()) {
        if (IsOpenInRange(cell) && CellDistance(cell, GetUnitPosition(target)) <= range) {
            best.Offer(cell, ScoreDefensiveCell(unit, cell));
        }
    }
    return best.Get();
}

}  // namespace tessaral
