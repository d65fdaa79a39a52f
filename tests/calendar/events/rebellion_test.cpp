/*
 * Breaks a force apart from within by a governor's secession, an officers' revolt and a rising of
 * free officers. City 2 is the one at stake, and city 1 is where those who stay loyal end up. Each
 * test sets the conditions, runs the event and follows the people, troops and ownership to their
 * new places.
 */
#include "calendar/rebellion/independence.h"
#include "calendar/rebellion/revolts.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/territory.h"
#include "tests/support/calendar/event_test.h"

namespace tessaral {
namespace {

class RebellionTest : public EventTest {
protected:
    const ForceId force = world.AddPlayerForce({1, 2});
    const CityId city{2};
};

TEST_F(RebellionTest, ADiscontentedGovernorSecedesWithHisShareAndTheDisloyal) {
    const OfficerId governor = world.AddOfficer(city, {.war = 90, .charm = 60, .fame = 1000});
    const OfficerId loyal = world.AddOfficer(city, {.loyalty = 70});
    // Loyalty 70 stays with the old force and 69 goes over to the rebels, so these two officers
    // mark the limit.
    const OfficerId wavering = world.AddOfficer(city, {.loyalty = 69});
    // Strength and fame alone do not make him secede; the discontent set below is what the event
    // waits for.
    EXPECT_FALSE(RunGovernorIndependence());

    SetOfficerDiscontent(governor);
    ASSERT_TRUE(RunGovernorIndependence());

    const ForceId rebels = GetCityOwner(city);
    EXPECT_EQ(GetForceRuler(rebels), governor);
    EXPECT_EQ(GetForceGold(rebels), 5000);
    EXPECT_EQ(GetForceProvisions(force), 25000);
    EXPECT_EQ(GetForceReputation(rebels), 510);
    EXPECT_EQ(GetOfficerSoldiers(governor), 12000);
    EXPECT_EQ(GetOfficerMorale(governor), 48);
    EXPECT_EQ(GetOfficerCity(loyal), CityId{1});
    EXPECT_EQ(GetOfficerForce(wavering), rebels);
    EXPECT_EQ(GetForceHostility(force, rebels), 100);
    world.ExpectConsistent();
}

TEST_F(RebellionTest, ARevoltTakesTheCityOrScattersAllTheDiscontented) {
    const OfficerId governor = world.AddOfficer(city, {.soldiers = 1000});
    const OfficerId rebels[] = {world.AddOfficer(city), world.AddOfficer(city)};
    for (OfficerId rebel : rebels) SetOfficerDiscontent(rebel);
    // Both outcomes are played from this same start, one after the other.
    const GameRecords before = Game();

    ASSERT_TRUE(SomeSeed(RunOfficerRevolt, [&] { return GetCityOwner(city) != force; }));
    EXPECT_EQ(GetOfficerCity(governor), CityId{1});
    for (OfficerId rebel : rebels) EXPECT_EQ(GetOfficerForce(rebel), GetCityOwner(city));
    world.ExpectConsistent();

    ReplaceGame(before);
    ASSERT_TRUE(SomeSeed(RunOfficerRevolt, [&] { return GetCityOwner(city) == force; }));
    // Holding the city costs the governor a tenth of his 1000 soldiers.
    EXPECT_EQ(GetOfficerSoldiers(governor), 900);
    for (OfficerId rebel : rebels) {
        EXPECT_TRUE(IsOfficerFree(rebel));
        EXPECT_EQ(GetOfficerShunnedForce(rebel), force);
        EXPECT_NE(GetCityOwner(GetOfficerCity(rebel)), force);
    }
    world.ExpectConsistent();
}

TEST_F(RebellionTest, ThreeFreeOfficersSeizeAnUngovernedCity) {
    SetCityLoyalty(city, 59);
    world.AddFreeOfficer(city);
    // Second of three to arrive, he stands at neither end of their order, so it is his charm of 90
    // that marks him as leader.
    const OfficerId leader = world.AddFreeOfficer(city, {.charm = 90});
    RunFreeOfficerUprising();
    EXPECT_EQ(GetCityOwner(city), force);

    // Two free officers were too few to rise; the third makes the difference, and all three then
    // serve the new force.
    world.AddFreeOfficer(city);
    RunFreeOfficerUprising();
    EXPECT_EQ(GetCityRulerOfficer(city), leader);
    EXPECT_EQ(CountForceOfficers(GetCityOwner(city)), 3);
    world.ExpectConsistent();
}

}  // namespace
}  // namespace tessaral
