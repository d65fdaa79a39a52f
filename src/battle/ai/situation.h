// How the battle looks to the computer's unit that is about to act. It is worked out afresh for every action.
//
// A unit's strength here is its fighting soldiers in hundreds, and a share is a / (a + b) in percent.
#pragma once

#include "battle/state/grid.h"
#include "core/records/ids.h"

namespace tessaral {

struct AiSituation {
    int own_strength = 0;
    /// On the map; the friends include the unit itself.
    int friendly_strength = 0;
    int enemy_strength = 0;
    int friendly_units = 0;
    int enemy_units = 0;
    /// The strength that is still marching.
    int friendly_arriving = 0;
    int enemy_arriving = 0;

    int camp_share = 0;  ///< The friends against the enemies.
    int own_share_of_camp = 0;
    int own_versus_enemy = 0;

    Cell castle_target;  ///< The untaken castle that is easiest to reach.
    Cell shelter;        ///< The castle or fort in which its wounded would recover.
    OfficerId nearest_enemy;
    OfficerId weakest_enemy;
    OfficerId key_ally;  ///< The friend whom the camp can least spare, perhaps the unit itself.
    OfficerId threatened_ally;

    bool superior = false;
    bool awaits_reinforcements = false;
    bool ruler_pressed = false;
    bool is_weak_ruler = false;
    /// Time, food or the ruler's safety leave no room for caution.
    bool urgent = false;
    bool prefers_bow = false;
};

/// Also marks the unit's move range, which the searches for cells rely on.
void AnalyseAiSituation(OfficerId unit);

/// The latest analysis.
const AiSituation& GetAiSituation();

/// The key ally is of the current side, and another than this unit.
bool IsOtherUnitKeyAlly(OfficerId unit);

/// The untaken castle that most needs the unit: under pressure, and not far away.
Cell ChooseCastleToDefend(OfficerId unit);

}  // namespace tessaral
