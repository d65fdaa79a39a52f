/*
 * Answers how far cities lie apart and who may march on whom, from three cached tables of
 * distances, one for each MarchMode. A table holds the result of a breadth-first search from every
 * city over the neighbour lists, where owners and alliances decide which cities a march may cross.
 * The kOwnLand and kAlliedLand tables and the border flags are snapshots, so RebuildCityNetwork
 * must run after a change of owner or alliance before the queries give current answers.
 */
#include "core/rules/network.h"

#include <array>
#include <optional>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/invasion.h"
#include "core/records/officer.h"
#include "core/records/turn.h"
#include "core/rules/battle_skills.h"
#include "core/rules/relations.h"
#include "framework/base/run_state.h"

namespace tessaral {
namespace {

using DistanceRow = std::array<int, kCityCount>;
using DistanceTable = std::array<DistanceRow, kCityCount>;

bool MayPassThrough(CityId city, ForceId marcher, MarchMode mode) {
    if (mode == MarchMode::kAnyRoad) return true;
    // An unowned starting city has no land of its own; without this test other unowned cities
    // would match its owner.
    if (IsNoForce(marcher)) return false;
    const ForceId owner = GetCityOwner(city);
    return owner == marcher || (mode == MarchMode::kAlliedLand && AreForcesAllied(owner, marcher));
}

/// A breadth-first search.
DistanceRow MeasureDistancesFrom(CityId source, MarchMode mode) {
    DistanceRow steps;
    steps.fill(kUnreachable);
    steps[source.index()] = 0;
    std::array<CityId, kCityCount> queue = {source};
    // A city gets its step count when it is queued, so it is queued once at most and the array of
    // kCityCount cannot overflow.
    for (int taken = 0, queued = 1; taken < queued; ++taken) {
        const CityId city = queue[taken];
        // A barred city keeps its distance but leads no further. On a road A, B, C with a foreign
        // B and no way round, kOwnLand gives B 1 step from A and leaves C unreachable.
        if (city != source && !MayPassThrough(city, GetCityOwner(source), mode)) continue;
        for (CityId next : GetCityProfile(city).neighbours) {
            if (IsNoCity(next) || steps[next.index()] != kUnreachable) continue;
            steps[next.index()] = steps[city.index()] + 1;
            queue[queued++] = next;
        }
    }
    return steps;
}

DistanceTable BuildDistanceTable(MarchMode mode) {
    DistanceTable table;
    for (CityId source : AllCities()) table[source.index()] = MeasureDistancesFrom(source, mode);
    return table;
}

DistanceTable& GetDistanceTable(MarchMode mode) {
    // Built at the first use, from the records as they are then.
    static RunState<std::optional<std::array<DistanceTable, 3>>> tables;
    if (!*tables) {
        *tables = std::array{BuildDistanceTable(MarchMode::kAnyRoad), BuildDistanceTable(MarchMode::kOwnLand),
                             BuildDistanceTable(MarchMode::kAlliedLand)};
    }
    // The three tables stand in the order of MarchMode's values, which serve as the index.
    return (**tables)[ToNumber(mode)];
}

void RebuildForceBorders() {
    auto& relations = Game().state.relations;
    for (auto& row : relations) {
        for (ForceRelation& relation : row) relation.share_border = false;
    }
    for (CityId city : AllCities()) {
        for (CityId neighbour : GetCityProfile(city).neighbours) {
            const ForceId a = GetCityOwner(city);
            const ForceId b = GetCityOwner(neighbour);
            // This sets a's flag towards b only. Two neighbouring cities of one force also mark
            // the force as bordering itself.
            if (a.valid() && b.valid()) relations[a.index()][b.index()].share_border = true;
        }
    }
}

bool HoldsFromAnyCityOf(ForceId force, CityId target, bool (*test)(CityId from, CityId to)) {
    for (CityId city = GetForceFirstCity(force); !IsNoCity(city); city = GetNextCityOfForce(city)) {
        if (test(city, target)) return true;
    }
    return false;
}

bool IsWithinOwnReach(CityId from, CityId to) { return GetCityDistance(from, to, MarchMode::kOwnLand) != kUnreachable; }

}  // namespace

void RebuildCityNetwork() {
    // The roads never change, so the kAnyRoad table stays as it was first built.
    for (MarchMode mode : {MarchMode::kOwnLand, MarchMode::kAlliedLand})
        GetDistanceTable(mode) = BuildDistanceTable(mode);
    RebuildForceBorders();
}

int GetCityDistance(CityId from, CityId to, MarchMode mode) {
    return from.valid() && to.valid() ? GetDistanceTable(mode)[from.index()][to.index()] : kUnreachable;
}

void SetAlliedDistance(CityId from, CityId to, int steps) {
    // One direction only: the way back keeps its own entry.
    if (from.valid() && to.valid()) GetDistanceTable(MarchMode::kAlliedLand)[from.index()][to.index()] = steps;
}

bool AreCitiesAdjacent(CityId a, CityId b) { return GetCityDistance(a, b, MarchMode::kAnyRoad) == 1; }

bool IsConnectedOwnCity(CityId from, CityId to) {
    // Two unowned cities have equal owners, hence the first test.
    return !IsCityUnowned(from) && GetCityOwner(from) == GetCityOwner(to) && IsWithinOwnReach(from, to);
}

bool IsAttackableCity(CityId from, CityId to) {
    const ForceId attacker = GetCityOwner(from);
    const ForceId defender = GetCityOwner(to);
    if (IsNoForce(attacker) || IsNoForce(defender)) return false;
    return attacker != defender && !AreForcesAllied(attacker, defender) && IsWithinOwnReach(from, to);
}

bool DoesForceBorderCity(ForceId force, CityId city) { return HoldsFromAnyCityOf(force, city, AreCitiesAdjacent); }

bool CanForceAttackCity(ForceId force, CityId city) { return HoldsFromAnyCityOf(force, city, IsAttackableCity); }

int RouteStepsBetweenCities(CityId from, CityId to) {
    if (GetCityOwner(from) == GetCityOwner(to)) return GetCityDistance(from, to, MarchMode::kOwnLand);
    // A neighbour at distance 1 gives 0 and a city one step further gives 1; kUnreachable becomes
    // -2, which is still negative.
    if (GetCityOwner(from) == CurrentForce()) return GetCityDistance(from, to, MarchMode::kOwnLand) - 1;
    return GetCityDistance(from, to, MarchMode::kAlliedLand);
}

int MarchDaysFromCity(OfficerId officer, CityId target) {
    int steps = RouteStepsBetweenCities(GetOfficerCity(officer), target);
    // Only a positive count is shortened: taking one off 0 would make a neighbour look like a
    // target with no way to it. With the skill, 2 steps become 1, or 5 days.
    if (steps > 0 && OfficerHasBattleSkill(officer, Skill::kForcedMarch)) --steps;
    return steps * kMarchDaysPerStep;
}

int MarchDaysToTarget(OfficerId officer) { return MarchDaysFromCity(officer, BattleCity()); }

}  // namespace tessaral
