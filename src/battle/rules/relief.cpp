/*
 * Finds a comrade to take over a duel: units near the duellist are filtered by whether they dare
 * to face the challenger, then ranked by war, and the first is taken.
 */
#include "battle/rules/relief.h"

#include "battle/duel/challenge.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/game_state.h"
#include "core/rules/ordering.h"

namespace tessaral {
namespace {

constexpr int kReliefReach = 3;

bool DaresToFace(OfficerId challenger, OfficerId comrade) {
    // Above easy the usual duel acceptance decides; on easy he must match the challenger in both
    // stamina and war.
    if (GetDifficulty() > kDifficultyEasy) return WillAcceptDuel(challenger, comrade);
    return GetUnitStamina(comrade) >= GetUnitStamina(challenger) && GetOfficerWar(comrade) >= GetOfficerWar(challenger);
}

}  // namespace

OfficerId PickStrongestOpponent(OfficerId challenger, OfficerId duellist) {
    OfficerList comrades = ListUnitsWithin(duellist, kReliefReach, Relation::kOwnSide, [challenger](OfficerId comrade) {
        return !IsOfficerRuler(comrade) && DaresToFace(challenger, comrade);
    });
    SortOfficersByKey(comrades, GetOfficerWar);
    return comrades.empty() ? kNoOfficer : comrades.front();
}

}  // namespace tessaral
