/*
 * Checks how officers enter, leave and change places in the city lists, and what follows for
 * governors, soldiers, loyalty, ranks, treasures and skills. Most tests start from kProvince,
 * where governor heads the list and deputy stands behind him, while the ruler sits in kCapital.
 * Moves and defections relink these lists, and the head of a city's list is its governor, so many
 * checks read the head or the whole order. World consistency is verified again after each test,
 * which means a test must put right whatever it deliberately leaves half done.
 */
#include <gtest/gtest.h>

#include "core/records/items.h"
#include "core/rules/governors.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "tests/support/core/recording_observer.h"
#include "tests/support/core/test_world.h"

namespace tessaral {
namespace {

constexpr CityId kCapital{1};
constexpr CityId kProvince{2};
constexpr CityId kAbroad{3};

OfficerList Serving(CityId city) { return ListOfficersFrom(GetCityOfficerHead(city)); }

struct RostersTest : testing::Test {
    // Runs while the fixture's members are still alive, so the final state of each test is checked
    // before the world is destroyed.
    void TearDown() override { world.ExpectConsistent(); }

    TestWorld world;
    RecordingObserver observer;
    const ForceId force = world.AddForce({1, 2});
    const ForceId rival = world.AddForce({3});
    const OfficerId ruler = GetForceRuler(force);
    // He is the first officer added to a city without the ruler, which gives him the post; adding
    // deputy first would swap their roles.
    const OfficerId governor = world.AddOfficer(kProvince, {.soldiers = 9000});
    const OfficerId deputy = world.AddOfficer(kProvince, {.soldiers = 9000});
};

TEST_F(RostersTest, ARulerGovernsWhereverHeIsAndLeavesThePostToTheNext) {
    MoveOfficerToCity(ruler, kProvince);
    EXPECT_EQ(Serving(kProvince), (OfficerList{ruler, governor, deputy}));
    // While the ruler is present he holds the post, so appointing deputy must not displace him.
    MakeGovernor(kProvince, deputy);
    EXPECT_EQ(GetCityGovernor(kProvince), ruler);
    world.ExpectConsistent();

    MoveOfficerToCity(ruler, kCapital);
    EXPECT_TRUE(IsOfficerGovernor(governor));
}

TEST_F(RostersTest, AGovernorBackFromACampaignResumesHisPostUnlessItWasFilled) {
    for (bool filled : {false, true}) {
        UnlinkOfficerFromCity(kProvince, governor);
        SetOfficerGovernor(governor);
        // Called for its side effect: asking for the governor of a city whose post is vacant
        // appoints one, here deputy, so the returning man finds it taken.
        if (filled) GetCityGovernor(kProvince);
        InsertOfficerIntoCity(kProvince, governor);
        EXPECT_EQ(GetCityOfficerHead(kProvince), filled ? deputy : governor);
    }
}

TEST_F(RostersTest, TheFirstToEnterAnUnownedCityWinsIt) {
    MoveOfficerToCity(deputy, CityId{5});
    EXPECT_EQ(GetCityOwner(CityId{5}), force);
    EXPECT_TRUE(IsOfficerGovernor(deputy));
}

TEST_F(RostersTest, RemovingAStrangerFromAListChangesNothing) {
    const GameRecords before = Game();
    // Governor serves in kProvince, so a search of kCapital's list runs to its end without a match
    // and must leave all links as they were.
    RemoveOfficerFromList(governor, GetCityRecord(kCapital).serving_head);
    EXPECT_TRUE(Game() == before);
}

TEST_F(RostersTest, ADismissedOfficerLeavesHisSoldiersAndHisPostsBehind) {
    SetForceAdvisor(force, governor);
    SetOfficerGeneralRank(governor, RankId{50});
    MakeOfficerFree(governor, kAbroad);
    EXPECT_EQ(GetCityReserve(kProvince), 9000);
    EXPECT_EQ(GetForceAdvisor(force), kNoOfficer);
    EXPECT_EQ(GetOfficerGeneralRank(governor), kNoRank);
    EXPECT_EQ(GetOfficerForce(governor), kNoForce);
    EXPECT_TRUE(IsOfficerGovernor(deputy));
}

TEST_F(RostersTest, ADefectorBringsSoldiersOnlyWhenHeIsToGovernOrComesWithTheArmy) {
    // The rival's ruler already governs kAbroad, so deputy arrives without soldiers and his 9000
    // stay in the reserve of the city he left.
    JoinForce(deputy, rival, kAbroad, JoinKind::kFromService);
    EXPECT_EQ(GetOfficerSoldiers(deputy), 0);
    EXPECT_EQ(GetCityReserve(kProvince), 9000);
    EXPECT_TRUE(HasOfficerActed(deputy));

    // City 4 has no owner, so he will govern it and brings 8000 men; the other 1000 raise the old
    // reserve from 9000 to 10000.
    JoinForce(governor, rival, CityId{4}, JoinKind::kFromService);
    EXPECT_EQ(GetOfficerSoldiers(governor), 8000);
    EXPECT_EQ(GetCityReserve(kProvince), 10000);

    const OfficerId captive = world.AddOfficer(kCapital, {.intelligence = 89, .politics = 99, .soldiers = 8500});
    RemoveOfficerFromCity(kCapital, captive);
    JoinForce(captive, rival, kAbroad, JoinKind::kCaptive);
    // A captive's soldiers come with him: of 8500 he keeps 8000, and 500 go to the reserve of the
    // city he joins.
    EXPECT_EQ(GetCityReserve(kAbroad), 500);
    EXPECT_EQ(Serving(kAbroad).size(), 2U);
    // JoinForce does not link a captive into the city's list, which still holds two officers, so
    // the test does it before TearDown checks consistency.
    InsertOfficerIntoCity(kAbroad, captive);
}

TEST_F(RostersTest, LoyaltyOnJoining) {
    struct Case {
        JoinKind kind;
        int loyalty, lowest, highest;
    };
    SetOfficerCompatibility(deputy, 75);
    // Naming Case in the first row is enough for the element type to be deduced; the remaining
    // rows convert to it.
    for (const Case& c : {Case{JoinKind::kFromFreedom, 0, 76, 85},
                          {JoinKind::kBattleDefector, 20, 97, 97},
                          {JoinKind::kSuccession, 80, 71, 71},
                          {JoinKind::kCaptive, 95, 83, 92}}) {
        SetOfficerLoyalty(deputy, c.loyalty);
        int lowest = kMaxLoyalty;
        int highest = 0;
        // Two of the ranges span ten values. If these are equally likely, 200 draws miss a given
        // end with chance 0.9^200, less than one in a billion.
        for (int attempt = 0; attempt < 200; ++attempt) {
            const int loyalty = ComputeJoinLoyalty(deputy, rival, c.kind);
            lowest = std::min(lowest, loyalty);
            highest = std::max(highest, loyalty);
        }
        EXPECT_EQ(std::pair(lowest, highest), std::pair(c.lowest, c.highest)) << ToNumber(c.kind);
    }

    SetPlantedAgent(deputy);
    // The agent now joins the very force he was planted for, so he gets full loyalty instead of a
    // computed one and stops being an agent.
    SetOfficerHoldingForce(deputy, rival);
    JoinForceInCity(deputy, kAbroad, JoinKind::kFromService);
    EXPECT_EQ(GetOfficerLoyalty(deputy), 100);
    EXPECT_FALSE(IsPlantedAgent(deputy));
}

TEST_F(RostersTest, AGiftedTraineeReturnsAsAStrategist) {
    const OfficerId pupil = world.AddOfficer(kProvince, {.intelligence = 90, .politics = 80, .loyalty = 60});
    SendOfficerToTraining(pupil, kProvince);
    // Moving an officer who is away in training must not break the lists; the check on the next
    // line catches it before his return could hide it.
    MoveOfficerToCity(pupil, kAbroad);
    world.ExpectConsistent();
    ReturnOfficerFromTraining(pupil, kProvince);
    EXPECT_EQ(PickCityStrategist(kProvince), pupil);
    EXPECT_EQ(GetOfficerLoyalty(pupil), 100);
}

TEST_F(RostersTest, TheDeadLeaveTheirTreasuresToTheirRulerOrToNobody) {
    const OfficerId hermit = world.AddHiddenOfficer(kProvince);
    GiveItem(item::kDilu, governor);
    GiveItem(item::kBlueBagBook, hermit);
    RemoveOfficerFromPlay(hermit);
    RemoveOfficerFromPlay(governor);
    EXPECT_EQ(GetItemOwner(item::kDilu), ruler);
    EXPECT_EQ(GetItemOwner(item::kBlueBagBook), kNoOfficer);
    // Two slots are free by now, and the search gives governor's, which was filled before
    // hermit's.
    EXPECT_EQ(FindFreeOfficerSlot(), governor);
    EXPECT_EQ(FindOfficerByPortrait(GetOfficerPortrait(governor)), kNoOfficer);

    // Keeps a copy to restore, since the ruler's death leaves the force without a head and
    // TearDown would check that state.
    const GameRecords before = Game();
    RemoveOfficerFromPlay(ruler);
    EXPECT_EQ(observer.dead_rulers, OfficerList{ruler});
    EXPECT_EQ(GetItemOwner(item::kDilu), kNoOfficer);
    ReplaceGame(before);  // Nobody here settles the succession.
}

TEST_F(RostersTest, TheComputerPrefersKinAsGovernorAndThePlayerIsAsked) {
    SetOfficerFame(governor, 10000);
    SetOfficerClan(ruler, 4);
    SetOfficerClan(deputy, 4);
    // Shared clan with the ruler outweighs governor's fame of 10000.
    EXPECT_EQ(ChooseCityGovernor(kProvince), deputy);
    EXPECT_EQ(GetOfficerTitleRank(deputy), 19);

    SetForcePlayer(force);
    EXPECT_EQ(ChooseCityGovernor(kCapital), ruler);
    // The observer names nobody yet, so the post stays empty and deputy loses it. In kCapital the
    // ruler was chosen without any pick.
    EXPECT_EQ(ChooseCityGovernor(kProvince), kNoOfficer);
    EXPECT_FALSE(IsOfficerGovernor(deputy));
    observer.governor_to_pick = governor;
    ChooseCityGovernor(kProvince);
    EXPECT_EQ(Serving(kProvince), (OfficerList{governor, deputy}));
}

TEST_F(RostersTest, FameEarnsTheBestRankThatIsVacant) {
    EXPECT_FALSE(QualifiesForGeneralRank(deputy));
    SetOfficerFame(deputy, 9500);
    EXPECT_TRUE(CanBePromoted(deputy));
    SetOfficerGeneralRank(deputy, RankId{1});
    EXPECT_EQ(GetSoldierCapacity(deputy), 19000);
    // Rank 1 is no longer vacant because deputy holds it himself, so the best on offer is 2, which
    // is no promotion.
    EXPECT_EQ(FindBestGeneralRank(deputy, false), RankId{2});
    EXPECT_FALSE(CanBePromoted(deputy));
}

TEST_F(RostersTest, ExperienceTeachesTheNextSkillsAndOnlyAPlayerHearsOfIt) {
    for (OfficerId officer : {deputy, GetForceRuler(rival)}) {
        GetOfficerProfile(officer).learnable_skills = {Skill::kHeal,  Skill::kAmbush,  Skill::kVolley,
                                                       Skill::kRouse, Skill::kSorcery, Skill::kPeerless};
        SetOfficerSkillRow(officer, 2);
        SetOfficerSkillCount(officer, 2);
        SetOfficerExperience(officer, 4500);
        SetForcePlayer(force);
        LearnSkillsByExperience(officer);
        EXPECT_EQ(GetOfficerSkillCount(officer), 4);
        // The count rises from 2 to 4, teaching the third and fourth skills in the list. The first
        // two are absent because the count was set by hand without granting them.
        EXPECT_EQ(GetOfficerSkillSet(officer), GetSkillMask(Skill::kVolley) | GetSkillMask(Skill::kRouse));
    }
    EXPECT_EQ(observer.learned_skills, (std::vector{Skill::kVolley, Skill::kRouse}));
}

}  // namespace
}  // namespace tessaral
