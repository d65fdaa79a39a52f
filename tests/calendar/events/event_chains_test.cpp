/*
 * Plays each scenario for forty years of events without a command and checks the whole game state
 * after every month.
 */
#include "calendar/event_chains.h"
#include "core/files/scenarios.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/rules/turn_random.h"
#include "tests/support/calendar/event_test.h"

namespace tessaral {
namespace {

using EventChainsTest = EventTest;

/// Nobody gives a command, so the forces age, starve and break up.
TEST_F(EventChainsTest, FortyYearsOfEventsKeepEveryScenarioConsistent) {
    for (int scenario = 1; scenario <= kScenarioCount; ++scenario) {
        ASSERT_TRUE(LoadScenario(scenario).ok());
        SetForcePlayer(ForceId{1});
        for (int step = 0; step < 40 * kMonthsPerYear; ++step) {
            SetDate(AdvanceMonth());
            if (GetMonth() == 1) IncrementYear();
            RunMonthlyEvents();
            // Quarters open in months 1, 4, 7 and 10, which all leave 1 when divided by 3, so
            // January runs the monthly, seasonal and yearly events in that order.
            if (GetMonth() % 3 == 1) RunSeasonalEvents();
            if (GetMonth() == 1) RunYearlyEvents();
            ReseedTurnRandom();
            world.ExpectConsistent();
            // Stopping at the first bad month makes the message name the date on which the state
            // broke.
            ASSERT_FALSE(HasFailure()) << "scenario " << scenario << ", " << GetYear() << "/" << GetMonth();
        }
        EXPECT_GT(GetStandbyCursor(), 0);
    }
}

}  // namespace
}  // namespace tessaral
