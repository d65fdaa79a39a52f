/*
 * Runs the historical scripts in a fixed order, and leaves all but the last out of a fictional
 * game. The offer to a large force comes at the end, so it counts cities as the earlier events
 * left them.
 */
#include "calendar/history/historical_events.h"

#include "calendar/history/dong_zhuo_events.h"
#include "calendar/history/episodes.h"
#include "calendar/history/throne_events.h"
#include "core/records/game_state.h"
#include "core/script/format_message.h"
#include "messages/events/late_han.h"

namespace tessaral {

void RunHistoricalEvents() {
    if (!TestOptionFlag(Option::kFictionalMode)) {
        RunKingshipEvents();
        RunEnthronementEvents();
        RunStrategistEvents();
        RunChainPlotEvents();
        RunLeagueEvents();
        RunMessageForResult(msg::kPeachGarden);
        RunHistoricalEffects();
    }
    RunLargestForceEvent();
}

}  // namespace tessaral
