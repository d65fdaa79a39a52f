// Finding units by their relation to a side or to another unit. Lists run through the sides in turn order and through
// each side's units in list order; lists around a cell run north, east, south, west.
#pragma once

#include <functional>
#include <span>

#include "battle/state/battle_state.h"

namespace tessaral {

enum class Relation {
    kEnemies,  ///< Both sides of the other camp.
    kFriends,  ///< Both sides of the own camp.
    kOwnSide,
    kEveryone,
};

/// A further condition on the units of a list; an empty one accepts all.
using UnitTest = std::function<bool(OfficerId)>;

/// On the field or still marching.
OfficerList ListUnitsOfRelatedSides(Side side, Relation relation, const UnitTest& test = {});
OfficerList ListUnitsOnMap(Side side, Relation relation, const UnitTest& test = {});
/// Related to the officer's side; he himself is among his friends.
OfficerList ListUnitsOnMap(OfficerId officer, Relation relation, const UnitTest& test = {});
/// The other units on the map at most so far from the officer's.
OfficerList ListUnitsWithin(OfficerId officer, int distance, Relation relation, const UnitTest& test = {});

/// On the four neighbours of the cell. Empty when the officer is off the map.
OfficerList ListUnitsAround(OfficerId officer, Cell cell, Relation relation, const UnitTest& test = {});
OfficerList ListAdjacentUnits(OfficerId officer, Relation relation, const UnitTest& test = {});
/// The officer himself, then the friends next to him.
OfficerList ListSelfAndAdjacentFriends(OfficerId officer, const UnitTest& test = {});
int CountReadyEnemiesAround(OfficerId officer);

bool ListContains(std::span<const OfficerId> units, OfficerId officer);
int SumFightingSoldiers(std::span<const OfficerId> units);
/// Each unit counts its fighting soldiers / 100 + 1.
int SumHundreds(std::span<const OfficerId> units);

}  // namespace tessaral
