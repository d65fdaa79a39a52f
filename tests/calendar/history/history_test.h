// The fixture for the historical events: a real scenario, in which nothing happens but history.
#pragma once

#include "calendar/history/event_steps.h"
#include "calendar/history/historical_events.h"
#include "core/files/scenarios.h"
#include "core/rules/rosters.h"
#include "core/rules/territory.h"
#include "core/world/cast.h"
#include "core/world/cities.h"
#include "framework/base/random.h"
#include "messages/events/names.h"
#include "tests/support/calendar/event_test.h"
#include "tests/support/core/script_log.h"

namespace tessaral {

inline OfficerId Who(PersonId person) { return FindOfficerByPortrait(person); }

/// The city changes hands with all who serve there, who must not include a ruler.
inline void Conquer(CityId city, PersonId conqueror) {
    const ForceId force = GetPersonForce(conqueror);
    TransferCity(city, force);
    for (OfficerId officer : ListOfficersFrom(GetCityOfficerHead(city))) {
        ResignAsAdvisor(officer);
        SetOfficerGeneralRank(officer, kNoRank);
        SetOfficerForce(officer, force);
    }
}

inline void PassMonth() {
    if (AdvanceMonth() == 1) IncrementYear();
    if (GetMonth() % 3 == 1) AdvanceSeason();
    RunHistoricalEvents();
}

/// False when it has not happened within twenty years.
inline bool PlayUntil(int event) {
    for (int months = 0; months < 20 * kMonthsPerYear && !TestEventBit(event); ++months) PassMonth();
    return TestEventBit(event);
}

class HistoryTest : public EventTest {
protected:
    void Start(int scenario) {
        ASSERT_TRUE(LoadScenario(scenario).ok());
        ClearAllForcePlayers();
        SetRandomSeed(1);
        scenes.lines.clear();
    }

    ScriptLog scenes;
};

}  // namespace tessaral
