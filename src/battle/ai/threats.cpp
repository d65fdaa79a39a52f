/*
 * Turns distances and soldiers into numbers that decisions can compare. Threat fades with the
 * square of the distance, while the ratios count units within a reach in full and leave out the
 * rest.
 */
#include "battle/ai/threats.h"

#include <algorithm>
#include <array>

#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "framework/base/arithmetic.h"

namespace tessaral {
namespace {

constexpr int kFarthestSquared = 100;
constexpr int kLocalReach = 2;

int SumStrengthWithinReach(OfficerId unit, Relation relation, Cell cell, int reach) {
    return SumHundreds(ListUnitsOnMap(
        unit, relation, [=](OfficerId other) { return CellDistance(GetUnitPosition(other), cell) <= reach; }));
}

}  // namespace

bool IsNearCell(OfficerId unit, Cell cell) {
    return cell != kNoCell && CellDistance(GetUnitPosition(unit), cell) <= kLocalReach;
}

// Strength 50 counts 50 on the cell itself, 50 * 6 / 10 = 30 at squared distance 4, and 2 from 100
// onwards. Each term is rounded down, so a small distant unit can add nothing.
int ThreatAtCell(std::span<const OfficerId> enemies, Cell cell) {
    int threat = 0;
    for (const OfficerId enemy : enemies) {
        const int squared = std::min(SquaredDistance(GetUnitPosition(enemy), cell), kFarthestSquared);
        threat += UnitStrength(enemy) * 6 / (squared + 6);
    }
    return threat;
}

int StrengthRatioAtCell(OfficerId unit, Cell cell, int reach) {
    if (cell == kNoCell) return kPercent;
    const int enemies = SumStrengthWithinReach(unit, Relation::kEnemies, cell, reach);
    // Tested before the friends are summed, so a cell without enemies gives 100 even when no
    // friend is there.
    if (enemies == 0) return kPercent;
    return RatioPercent(SumStrengthWithinReach(unit, Relation::kFriends, cell, reach), enemies);
}

int StrengthRatioAroundUnit(OfficerId unit, OfficerId other, int reach) {
    return StrengthRatioAtCell(unit, GetUnitPosition(other), reach);
}

int LocalStrengthRatio(OfficerId unit) {
    return RatioPercent(SumHundreds(std::array{unit}),
                        SumStrengthWithinReach(unit, Relation::kEnemies, GetUnitPosition(unit), kLocalReach));
}

}  // namespace tessaral
