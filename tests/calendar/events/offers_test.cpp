/*
 * Puts a force in the situations that bring it requests, gifts and petitions, then searches for a
 * random seed under which the event turns out as expected. A successful search leaves its result
 * in the game, so later lines read it or build on it. Yes and no answers come from the log, which
 * agrees once its list of answers is empty.
 */
#include "calendar/offers/imperial_court.h"
#include "calendar/offers/petitions.h"
#include "calendar/offers/treasures.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/rules/relations.h"
#include "core/world/cities.h"
#include "tests/support/calendar/event_test.h"

namespace tessaral {
namespace {

class OffersTest : public EventTest {
protected:
    // Declared before the ruler because members are initialised in order of declaration and the
    // ruler is looked up from this force.
    const ForceId force = world.AddPlayerForce({12});
    const OfficerId ruler = GetForceRuler(force);
};

TEST_F(OffersTest, AnEdictAcceptedInJulyIsJudgedInOctober) {
    const ForceId tyrant = world.AddForce({11, 1, 2});
    SetForceReputation(tyrant, 0);
    SetOfficerAmbition(GetForceRuler(tyrant), 8);
    SetDate(7);
    SetYear(234);
    // The same situation brings no message in 234 and an edict in 233, with nothing but the year
    // changed between the two searches.
    EXPECT_FALSE(SomeSeed(RunJulyEvents, [&] { return !log.texts.empty(); }));
    SetYear(233);
    ASSERT_TRUE(SomeSeed(RunJulyEvents, [&] { return GetForceRequestCity(force) == cities::kLuoyang; }));

    SetDate(10);
    SettleJulyRequests();
    // A repeated settlement must leave the reputation at 420, as the request is judged once.
    SettleJulyRequests();
    EXPECT_EQ(GetForceReputation(force), 420);
}

TEST_F(OffersTest, TheCourtBegsOfTheRichGivesToThePoorAndMediatesForTheRest) {
    const ForceId enemy = world.AddForce({20});
    SetForceHostility(force, enemy, 65);
    SetForceHostility(enemy, force, 65);
    SetOfficerHonour(ruler, 15);
    SetDate(7);

    SetPrestige(force, 400);
    SetForceGold(force, 300'000);
    EXPECT_TRUE(SomeSeed(RunJulyEvents, [&] { return GetForceGold(force) == 250'000; }));
    // Prestige is set back to 400 so that the two gold cases differ in wealth alone: 300,000 drops
    // by 50,000, while 2000 grows by 4000.
    SetPrestige(force, 400);
    SetForceGold(force, 2000);
    EXPECT_TRUE(SomeSeed(RunJulyEvents, [&] { return GetForceGold(force) == 6000; }));
    EXPECT_TRUE(SomeSeed(RunJulyEvents, [&] { return AreForcesAllied(force, enemy); }));
    EXPECT_EQ(GetForceHostility(enemy, force), 35);
}

TEST_F(OffersTest, AnIllRuledCityRisesOnlyForAPlayerWhoSaysYesTwice) {
    SetForceReputation(world.AddForce({11}), 0);
    SetCityLoyalty(cities::kLuoyang, 49);
    const auto rises = [&] { return IsCityUnrestCausedBy(cities::kLuoyang, force); };
    // Agreeing to the first question and refusing the second must be enough to stop the rising.
    log.answers = {true, false};
    EXPECT_FALSE(SomeSeed(RunFreeCityOffers, rises));
    log.answers.clear();
    EXPECT_TRUE(SomeSeed(RunFreeCityOffers, rises));
}

TEST_F(OffersTest, ANeglectedCityIsGivenAGovernor) {
    for (CityId city : Cities({11, 1, 2})) world.GiveCity(city, force);
    world.AddOfficer(CityId{12});
    const OfficerId chosen = world.AddOfficer(CityId{12});
    SetCityLoyalty(cities::kLuoyang, 40);
    ASSERT_TRUE(SomeSeed(RunGovernorPetitions, [&] { return GetCityOfficerHead(cities::kLuoyang) == chosen; }));
    EXPECT_EQ(GetCityLoyalty(cities::kLuoyang), 46);
}

TEST_F(OffersTest, TheSealIsNeverForSale) {
    // With the seal as the one item left without an owner, the pick must come back empty unless
    // its argument is true.
    for (ItemId item : AllItems()) GiveItem(item, item == item::kImperialSeal ? kNoOfficer : ruler);
    EXPECT_EQ(PickUnownedTreasure(false), kNoItem);
    EXPECT_EQ(PickUnownedTreasure(true), item::kImperialSeal);
}

}  // namespace
}  // namespace tessaral
