/*
 * Prepares the shared battle record: the reset clears what the last battle left and draws new
 * weather and wind, then the given field's terrain and zones are copied in.
 */
#include "battle/flow/set_up.h"

#include "battle/state/field.h"
#include "framework/base/random.h"

namespace tessaral {

void ResetBattleState() {
    BattleState& battle = Battle();
    battle.first_day_begun = false;
    battle.current_side = Side::kDefender;
    // Kept as the forecast too, so that the first morning changes nothing.
    battle.next_weather = battle.weather = static_cast<Weather>(RandomBelow(kWeatherCount));
    battle.next_wind = battle.wind = static_cast<Wind>(RandomBelow(kWindCount));
    battle.winning_camp.reset();
    battle.end_reason.reset();
    battle.ruler_defeated = {};
    SetSpecialAttackFlags(BattleCity());
    SetDepotPosition(kNoCell);
    ClearUnitGrid();
    ClearAllCellFlags();
}

void SetUpBattle(const Battlefield& field) {
    ResetBattleState();
    Battle().terrain = field.terrain;
    Battle().zones = field.zones;
    // Takes no field of its own, so it must follow the copying of the terrain and zones into the
    // record.
    ListCastleCells();
}

}  // namespace tessaral
