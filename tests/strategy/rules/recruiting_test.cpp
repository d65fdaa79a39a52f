/*
 * Checks how officers are found, won over or lost. Results that hang on chance go through
 * RetryUntil, which repeats an attempt from the same saved game with new rolls until the wanted
 * result appears, and leaves its effects in place for the expectations that follow. The other
 * tests choose their figures so that the outcome is settled without a search.
 */
#include "strategy/rules/recruiting.h"

#include <gtest/gtest.h>

#include "core/rules/turn_random.h"
#include "tests/support/core/recording_observer.h"
#include "tests/support/core/test_world.h"

namespace tessaral {
namespace {

class Recruiting : public testing::Test {
protected:
    // Officers, cities and gold change hands here, so each test ends by checking that the records
    // still agree.
    ~Recruiting() override { world.ExpectConsistent(); }

    /// Leaves the game in the first month whose rolls give the wanted result.
    template <typename Result, typename Attempt>
    bool RetryUntil(Result wanted, Attempt attempt) {
        const GameRecords before = Game();
        for (int month = 0; month < 500; ++month) {
            // Undoes the failed attempt before drawing new rolls, so that costs and experience
            // never add up over the tries.
            ReplaceGame(before);
            ReseedTurnRandom();
            // Returns without restoring, since the callers go on to check what this attempt did.
            if (attempt() == wanted) return true;
        }
        // The game is left as the last failed attempt made it, which is why callers assert the
        // result.
        return false;
    }

    TestWorld world;
    RecordingObserver observer;
    const CityId home{1};
    const CityId abroad{21};
    const ForceId force = world.AddPlayerForce({1});
    const ForceId enemy = world.AddForce({20, 21});
    const OfficerId recruiter = world.AddOfficer(home, {.politics = 100, .loyalty = 10});
};

TEST_F(Recruiting, ASearchPaysByWhatItFinds) {
    EXPECT_EQ(SearchCity(home, recruiter), SearchResult::kNobody);
    EXPECT_EQ(GetOfficerExperience(recruiter), 50);

    const OfficerId hermit = world.AddHiddenOfficer(home);
    ASSERT_TRUE(RetryUntil(SearchResult::kJoined, [&] { return SearchCity(home, recruiter); }));
    EXPECT_EQ(GetOfficerForce(hermit), force);
    // The 50 from the empty search are part of the saved game, so finding the hermit adds 350.
    EXPECT_EQ(GetOfficerExperience(recruiter), 400);
}

TEST_F(Recruiting, AFreeOfficerRefusesOnlyTheForceThatHeShuns) {
    SetOfficerCharm(GetForceRuler(force), 100);
    const OfficerId officer = world.AddFreeOfficer(home);
    SetOfficerShunnedForce(officer, force);
    EXPECT_FALSE(RecruitFreeOfficer(recruiter, officer));
    // Replaces the earlier entry, as an officer shuns one force at a time.
    SetOfficerShunnedForce(officer, enemy);
    EXPECT_TRUE(RecruitFreeOfficer(recruiter, officer));
    EXPECT_EQ(GetOfficerForce(officer), force);
}

TEST_F(Recruiting, GoldSwaysOnlyThoseWhoCanBeSwayed) {
    const OfficerId officer = world.AddOfficer(abroad, {.loyalty = 70});
    EXPECT_EQ(RecruitEnemyChance(recruiter, officer, 0), 75 + 18 - 78);
    // The gold adds 20 to the bare chance of 75 + 18 - 78 = 15.
    EXPECT_EQ(RecruitEnemyChance(recruiter, officer, 1000), 35);
    SetOfficerLoyalty(officer, 90);
    // At a loyalty of 90 the same gold has no effect at all.
    EXPECT_EQ(RecruitEnemyChance(recruiter, officer, 1000), 0);

    SetOfficerLoyalty(officer, 70);
    SetPlantedAgent(officer);
    SetOfficerHoldingForce(officer, force);
    // Our own agent stays at his post: the chance is 1 where any other officer would give 35.
    EXPECT_EQ(RecruitEnemyChance(recruiter, officer, 1000), 1);
}

TEST_F(Recruiting, ALoneGovernorBringsHisCity) {
    // The enemy's ruler sits in 20, so this governor is the only officer in 21 and no one is left
    // to hold it.
    const OfficerId governor = world.AddOfficer(abroad, {.loyalty = 0});
    EXPECT_EQ(RecruitEnemyOfficer(recruiter, governor, 1000), RecruitResult::kJoinedWithCity);
    EXPECT_EQ(GetCityOwner(abroad), force);
    EXPECT_EQ(observer.redrawn_cities, CityList{abroad});
    EXPECT_EQ(GetForceGold(force), 9000);
    EXPECT_EQ(GetForceHostility(enemy, force), 55);
    EXPECT_EQ(GetOfficerExperience(recruiter), 850);
}

TEST_F(Recruiting, ADisloyalRecruiterMayMakeOffWithTheGold) {
    SetOfficerHonour(recruiter, 0);
    const OfficerId officer = world.AddOfficer(abroad, {.politics = 100, .loyalty = 100});
    ASSERT_TRUE(
        RetryUntil(RecruitResult::kRecruiterDefected, [&] { return RecruitEnemyOfficer(recruiter, officer, 500); }));
    EXPECT_EQ(GetOfficerCity(recruiter), abroad);
    // The stolen 500 are gone for good, and the failed errand still uses one of the force's
    // commands.
    EXPECT_EQ(GetForceGold(force), 9500);
    EXPECT_EQ(GetForceCommandsLeft(force), 9);
    // The deserter's arrival must not cost his new force a command.
    EXPECT_EQ(GetForceCommandsLeft(enemy), 10);
    EXPECT_EQ(GetForceHostility(force, enemy), 50);
}

}  // namespace
}  // namespace tessaral
