/*
 * Reads and writes one table of force pairs, in which an alliance is stored in both directions but
 * an aid mark in one.
 */
#include "core/rules/relations.h"

#include "core/records/game_records.h"
#include "core/rules/network.h"

namespace tessaral {
namespace {

// With kNoForce the result is a spare record, blanked on each call, so reads find nothing and
// writes are lost.
ForceRelation& GetRelation(ForceId a, ForceId b) {
    if (a.valid() && b.valid()) return Game().state.relations[a.index()][b.index()];
    static ForceRelation spare;
    return spare = {};
}

}  // namespace

int GetAllianceMonths(ForceId a, ForceId b) { return GetRelation(a, b).alliance_months; }

void SetAlliance(ForceId a, ForceId b, int months) {
    const bool were_allied = AreForcesAllied(a, b);
    GetRelation(a, b).alliance_months = months;
    GetRelation(b, a).alliance_months = months;
    // Going from 5 months to 4 leaves the network alone; going from 1 to 0 rebuilds it.
    if (AreForcesAllied(a, b) != were_allied) RebuildCityNetwork();
}

int DecrementAllianceMonths(ForceId a, ForceId b) {
    // Without this test 0 would become -1, which counts as allied.
    if (AreForcesAllied(a, b)) SetAlliance(a, b, GetAllianceMonths(a, b) - 1);
    return GetAllianceMonths(a, b);
}

bool DoForcesShareBorder(ForceId a, ForceId b) { return GetRelation(a, b).share_border; }

bool HasRelationFlag(ForceId giver, ForceId receiver) { return GetRelation(giver, receiver).has_aided; }
void SetRelationFlag(ForceId giver, ForceId receiver) { GetRelation(giver, receiver).has_aided = true; }
void ClearRelationFlag(ForceId giver, ForceId receiver) { GetRelation(giver, receiver).has_aided = false; }

}  // namespace tessaral
