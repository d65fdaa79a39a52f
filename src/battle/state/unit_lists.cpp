/*
 * Builds lists of units chosen by their relation to a side or officer, with an optional further
 * test. The wider searches narrow one another: all units of the related sides, then those on the
 * map, then those within a distance. The adjacent searches read the occupants grid instead, so
 * they depend on that grid matching the units' positions. The sums at the end work on any list of
 * officers.
 */
#include "battle/state/unit_lists.h"

#include <algorithm>

#include "battle/state/field.h"
#include "battle/state/sides.h"
#include "battle/state/units.h"

namespace tessaral {
namespace {

bool IsRelated(Side side, Side other, Relation relation) {
    switch (relation) {
        case Relation::kEnemies: return !AreSidesFriendly(side, other);
        // Friends include the side's own units as well as its ally's.
        case Relation::kFriends: return AreSidesFriendly(side, other);
        case Relation::kOwnSide: return side == other;
        case Relation::kEveryone: break;
    }
    return true;
}

// An empty test accepts every unit; calling it would throw, so the check comes first.
bool Passes(OfficerId unit, const UnitTest& test) { return !test || test(unit); }

int Sum(std::span<const OfficerId> units, int (*term)(OfficerId)) {
    int sum = 0;
    for (const OfficerId unit : units) sum += term(unit);
    return sum;
}

}  // namespace

OfficerList ListUnitsOfRelatedSides(Side side, Relation relation, const UnitTest& test) {
    OfficerList found;
    for (const Side other : kAllSides) {
        if (!IsRelated(side, other, relation)) continue;
        // Loops over a copy of the side's list, so a test that alters the list does not disturb
        // the loop.
        for (const OfficerId unit : GetSideUnits(other)) {
            if (Passes(unit, test)) found.push_back(unit);
        }
    }
    return found;
}

OfficerList ListUnitsOnMap(Side side, Relation relation, const UnitTest& test) {
    return ListUnitsOfRelatedSides(side, relation,
                                   [&](OfficerId unit) { return IsUnitOnMap(unit) && Passes(unit, test); });
}

OfficerList ListUnitsOnMap(OfficerId officer, Relation relation, const UnitTest& test) {
    return ListUnitsOnMap(GetUnitSide(officer), relation, test);
}

OfficerList ListUnitsWithin(OfficerId officer, int distance, Relation relation, const UnitTest& test) {
    return ListUnitsOnMap(officer, relation, [&](OfficerId unit) {
        // The officer is at distance 0 from itself and has to be left out by name.
        return unit != officer && UnitDistance(officer, unit) <= distance && Passes(unit, test);
    });
}

OfficerList ListUnitsAround(OfficerId officer, Cell cell, Relation relation, const UnitTest& test) {
    OfficerList found;
    // An officer off the map finds nobody, even when the given cell is on it.
    if (!IsUnitOnMap(officer)) return found;
    for (const Facing way : kAllFacings) {
        // A neighbour beyond the map edge reads as no officer and drops out below. When the cell
        // is not the officer's own, the officer may turn up among the friends found.
        const OfficerId unit = GetUnitAtCell(Neighbour(cell, way));
        if (!IsNoOfficer(unit) && IsRelated(GetUnitSide(officer), GetUnitSide(unit), relation) && Passes(unit, test)) {
            found.push_back(unit);
        }
    }
    return found;
}

OfficerList ListAdjacentUnits(OfficerId officer, Relation relation, const UnitTest& test) {
    return ListUnitsAround(officer, GetUnitPosition(officer), relation, test);
}

OfficerList ListSelfAndAdjacentFriends(OfficerId officer, const UnitTest& test) {
    OfficerList found = ListAdjacentUnits(officer, Relation::kFriends, test);
    // The officer goes first and must pass the same test as the neighbours.
    if (IsUnitOnMap(officer) && Passes(officer, test)) found.insert(found.begin(), officer);
    return found;
}

int CountReadyEnemiesAround(OfficerId officer) {
    return static_cast<int>(ListAdjacentUnits(officer, Relation::kEnemies, IsUnitReady).size());
}

bool ListContains(std::span<const OfficerId> units, OfficerId officer) {
    return std::find(units.begin(), units.end(), officer) != units.end();
}

int SumFightingSoldiers(std::span<const OfficerId> units) { return Sum(units, GetUnitFightingSoldiers); }

int SumHundreds(std::span<const OfficerId> units) {
    // Each unit is rounded on its own and adds at least 1, even without soldiers: 250 and 300 give
    // 3 + 4 = 7, while their total of 550 would give 6.
    return Sum(units, [](OfficerId unit) { return GetUnitFightingSoldiers(unit) / 100 + 1; });
}

}  // namespace tessaral
