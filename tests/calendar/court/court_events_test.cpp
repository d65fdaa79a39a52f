/*
 * Runs the court audience and the ruler's private matters on a small world: one player force in
 * one city, with a disloyal advisor and a reputation of 900. Outcomes depend on chance, so a test
 * searches for a seed whose log holds the expected words and then checks the state that this run
 * left behind.
 */
#include "calendar/court/court_events.h"

#include "calendar/court/private_matters.h"
#include "core/world/cast.h"
#include "tests/support/calendar/event_test.h"

namespace tessaral {
namespace {

constexpr int kLookInto = 0;
constexpr int kIgnore = 1;
constexpr int kBehead = 2;

class Court : public EventTest {
protected:
    Court() {
        SetForceAdvisor(force, world.AddOfficer(capital, {.loyalty = 10}));
        SetForceReputation(force, 900);
    }

    // Fixes the menu answer first, then tries seeds until the event's log contains the words.
    // False means that no seed tried led to that ending.
    bool MatterEndsWith(int choice, std::string_view words) {
        log.menu_choice = choice;
        return SomeSeed([&] { RunRulerPrivateEvent(force); }, [&] { return log.Told(words); });
    }

    const CityId capital{1};
    const ForceId force = world.AddPlayerForce({1});
    // Members are initialised in the order of their declaration, so the force has to stand before
    // its ruler.
    const OfficerId ruler = GetForceRuler(force);
};

TEST_F(Court, OnlyAJudgeOfMenCallsAndHisVerdictMovesTheReputation) {
    const auto audience = [&] { RunCourtAudience(force); };
    world.AddFreeOfficer(capital);
    EXPECT_FALSE(SomeSeed(audience, [&] { return !log.texts.empty(); }));

    const OfficerId visitor = world.AddFreeOfficer(capital, {.portrait = cast::kXuShao});
    ASSERT_TRUE(SomeSeed(audience, [&] { return log.Told("下降"); }));
    // The verdict costs between 30 and 50 points of the 900.
    EXPECT_NEAR(GetForceReputation(force), 860, 10);
    EXPECT_TRUE(IsOfficerFree(visitor));
}

TEST_F(Court, ADisloyalOfficerIsHurtByAnInquiryAndMayStrikeWhenIgnored) {
    const OfficerId suspect = world.AddOfficer(capital, {.soldiers = 3000, .loyalty = 79});
    ASSERT_TRUE(MatterEndsWith(kLookInto, "查無實據"));
    EXPECT_EQ(GetOfficerLoyalty(suspect), 69);
    EXPECT_EQ(GetForceReputation(force), 885);

    const int reserve = GetCityReserve(capital);
    ASSERT_TRUE(MatterEndsWith(kIgnore, "刺客趁亂"));
    EXPECT_TRUE(IsOfficerFree(suspect));
    EXPECT_EQ(GetOfficerShunnedForce(suspect), force);
    // The 3000 soldiers of the fleeing assassin stay behind in the city's reserve.
    EXPECT_EQ(GetCityReserve(capital), reserve + 3000);
    EXPECT_GT(GetOfficerAilment(ruler), 0);
    EXPECT_EQ(GetOfficerVigour(ruler), 0);
    world.ExpectConsistent();
}

TEST_F(Court, ACriticIsBanishedOrBeheaded) {
    const OfficerId banished = world.AddFreeOfficer(capital);
    ASSERT_TRUE(MatterEndsWith(kLookInto, "逐出城外"));
    EXPECT_NE(GetOfficerCity(banished), capital);

    const OfficerId beheaded = world.AddFreeOfficer(capital);
    ASSERT_TRUE(MatterEndsWith(kBehead, "被斬於市"));
    EXPECT_TRUE(IsOfficerDead(beheaded));
    // Both matters together have cost 45 of the 900 points by now.
    EXPECT_EQ(GetForceReputation(force), 855);
    world.ExpectConsistent();
}

TEST_F(Court, ThievesTakeThreeTenthsOfEvenAGreatHoardButOnlyFromARespectedRuler) {
    SetForceGold(force, 1'000'000);
    ASSERT_TRUE(MatterEndsWith(kIgnore, "盜去三成"));
    EXPECT_EQ(GetForceGold(force), 700'000);

    // Below this prestige no seed may bring up a matter at all, not even a harmless one.
    SetPrestige(force, 499);
    EXPECT_FALSE(SomeSeed([&] { RunRulerPrivateEvent(force); }, [&] { return !log.texts.empty(); }));
}

TEST_F(Court, AComputerRulerHasLuckInPlaceOfPrivateMatters) {
    ClearForcePlayer(force);
    SetOfficerFortune(ruler, 3);
    ASSERT_TRUE(SomeSeed(RunRulerEvents, [&] { return GetForceReputation(force) != 900; }));
    EXPECT_GE(GetForceReputation(force), 912);
    EXPECT_TRUE(log.texts.empty());
}

}  // namespace
}  // namespace tessaral
