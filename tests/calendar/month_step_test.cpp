/*
 * Runs a game month by month and checks season, year and turn state, then checks that the city
 * lists are the authority when the fields derived from them disagree. Both tests act on the global
 * game records that the test world fills, so each step builds on the state the one before it left.
 */
#include "calendar/month_step.h"

#include "core/records/turn.h"
#include "core/rules/territory.h"
#include "tests/support/core/test_world.h"
#include "tests/support/ui/screen_test.h"

namespace tessaral {
namespace {

class MonthStep : public ScreenTest {
protected:
    TestWorld world;
    const ForceId force = world.AddForce({1});
};

TEST_F(MonthStep, AYearPassesThroughItsSeasonsButALoadedMonthStays) {
    world.AddForce({40});
    // The counter is the month being entered: 4 gives (4 - 1) / 3 = 1, the second season, and the
    // last pass wraps to the first.
    for (int month = 2; month <= kMonthsPerYear + 1; ++month) {
        RunMonthStep();
        EXPECT_EQ(ToNumber(GetSeason()), (month - 1) / 3 % kSeasonCount);
    }
    EXPECT_EQ(GetYear(), 201);
    EXPECT_EQ(GetMonth(), 1);
    EXPECT_FALSE(TestOptionFlag(Option::kNewGame));
    EXPECT_NE(GetTurnForce(), kNoForce);

    SetOptionFlag(Option::kResumeMonth);
    const GameRecords loaded = Game();
    RunMonthStep();
    EXPECT_TRUE(Game() == loaded);
}

TEST_F(MonthStep, TheListsDecideWhereOfficersAreAndWhoseACityIs) {
    const CityId city{2};
    world.GiveCity(city, force);
    const OfficerId head = world.AddOfficer(city);
    const OfficerId second = world.AddOfficer(city);
    const OfficerId free = world.AddFreeOfficer(city);
    // The officers' places in the city's list stay intact here, so the rebuild can recover owner,
    // governor, force and city from them.
    RemoveCityFromForceChain(force, city);
    SetCityOwner(city, kNoForce);
    ClearOfficerGovernor(head);
    SetOfficerGovernor(second);
    SetOfficerForce(second, ForceId{7});
    SetOfficerCity(free, CityId{9});

    RebuildCityOfficerLists();
    EXPECT_EQ(ListForceCityChain(force), Cities({1, 2}));
    EXPECT_TRUE(IsOfficerGovernor(head) && !IsOfficerGovernor(second));
    EXPECT_EQ(GetOfficerForce(second), force);
    EXPECT_EQ(GetOfficerCity(free), city);
    EXPECT_EQ(GetOfficerForce(free), kNoForce);
    world.ExpectConsistent();
}

}  // namespace
}  // namespace tessaral
