/*
 * Drives the periodic economy of a player's force with two cities: gold and provisions, unpaid
 * officers, migration, monthly growth and unrest, and joint development between allies. Each test
 * sets the records directly, calls the periodic functions in place of the calendar, and compares
 * the new figures with the old. Only the desertion test depends on chance and searches for a seed.
 */
#include "core/rules/economy.h"
#include "calendar/economy/income.h"
#include "calendar/economy/population.h"
#include "calendar/monthly/cities.h"
#include "calendar/monthly/treaties.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/relations.h"
#include "tests/support/calendar/event_test.h"

namespace tessaral {
namespace {

class EconomyTest : public EventTest {
protected:
    const ForceId force = world.AddPlayerForce({1, 2});
};

TEST_F(EconomyTest, UpkeepIsPaidInJanuaryAndProvisionsAreSettledInJuly) {
    for (int month : {1, 4, 7, 10}) {
        SetDate(month);
        const CityId capital{1};
        // The expected sum is taken before collecting, since the calls below change the treasury.
        // It counts the income of the capital alone, while the January upkeep covers both cities.
        const int gold = GetForceGold(force) + GetCityGoldIncome(capital);
        const int provisions = GetForceProvisions(force);
        CollectCityGold();
        CollectCityProvisions();
        EXPECT_EQ(GetForceGold(force),
                  gold - (month == 1 ? GetCityGoldUpkeep(capital) + GetCityGoldUpkeep(CityId{2}) : 0));
        EXPECT_EQ(GetForceProvisions(force) != provisions, month == 7);
    }
}

TEST_F(EconomyTest, UnpaidOfficersLeaveButAnAmbitiousGovernorPlots) {
    const CityId city{2};
    const OfficerId governor = world.AddOfficer(city, {.soldiers = 20000, .loyalty = 20});
    const OfficerId officers[] = {world.AddOfficer(city, {.loyalty = 20}), world.AddOfficer(city, {.loyalty = 20})};
    SetOfficerHonour(governor, 5);
    SetOfficerAmbition(governor, 10);
    SetCityReserve(city, kMaxCityReserve / 10);
    SetForceGold(force, 0);
    // With an empty treasury and a single unit of population in each city, there is next to no
    // income to pay the officers from.
    for (CityId owned : Cities({1, 2})) SetCityPopulation(owned, 1);

    // One and the same run has to show all three: the governor discontented but the two others
    // gone.
    EXPECT_TRUE(SomeSeed(CollectCityGold, [&] {
        return IsOfficerDiscontent(governor) && IsOfficerFree(officers[0]) && IsOfficerFree(officers[1]);
    }));
    EXPECT_EQ(GetForceGold(force), 0);
    world.ExpectConsistent();
}

TEST_F(EconomyTest, PeopleFleeToAContentedForeignNeighbour) {
    world.AddForce({3});
    SetCityLoyalty(CityId{1}, 100);
    SetCityLoyalty(CityId{2}, 0);
    SetCityLoyalty(CityId{3}, 70);
    for (CityId city : Cities({2, 3})) SetCityPopulation(city, 1000);
    MigratePopulation();
    EXPECT_EQ(GetCityPopulation(CityId{2}), 910);
    EXPECT_EQ(GetCityPopulation(CityId{3}), 1090);
    // Population is stored in hundreds: the 90 units that moved from city 2 to city 3 are reported
    // as 9000 people.
    EXPECT_TRUE(log.Told("9000人"));
}

TEST_F(EconomyTest, CitiesGrowWithLoyaltyAndUnrestRunsOutAtItsAuthorsCost) {
    for (CityId city : Cities({1, 2})) SetCityDevelopment(city, 0);
    SetCityLoyalty(CityId{1}, 100);
    SetCityLoyalty(CityId{2}, 0);
    // The unrest lasts two updates. The first leaves the reputation at 500, and the second ends it
    // and costs the force behind it 10 points.
    SetCityUnrest(CityId{5}, 2);
    SetCityUnrestForce(CityId{5}, force);

    UpdateCitiesMonthly();
    EXPECT_EQ(GetCityDevelopment(CityId{1}), 6);
    EXPECT_EQ(GetCityDevelopment(CityId{2}), 0);
    EXPECT_EQ(GetForceReputation(force), 500);
    UpdateCitiesMonthly();
    EXPECT_EQ(GetForceReputation(force), 490);
}

TEST_F(EconomyTest, PartnersCountDownOnceAMonthAndFinishTogether) {
    const ForceId partner = world.AddForce({3});
    // Both partners hold the same weapon and the same two months, each naming the other.
    GetForceRecord(force).development = {partner, Weapon::kCatapult, 2};
    GetForceRecord(partner).development = {force, Weapon::kCatapult, 2};
    SetAlliance(force, partner, 2);
    SetJointOpPartner(partner, force);

    // The first month leaves one to go, so neither side may know the weapon yet; the second must
    // give it to both and end the joint operation.
    for (bool finished : {false, true}) {
        AdvanceJointDevelopment();
        CountDownAlliances();
        for (ForceId side : {force, partner}) EXPECT_EQ(ForceKnowsWeapon(side, Weapon::kCatapult), finished);
        EXPECT_EQ(IsNoForce(GetJointOpPartner(partner)), finished);
    }
    EXPECT_EQ(log.texts.size(), 2u);
}

}  // namespace
}  // namespace tessaral
