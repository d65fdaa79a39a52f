/*
 * Checks how a computer ruler answers diplomatic proposals and what an agreement or a refusal
 * changes. A test fills in the shared proposal, measures the odds of acceptance with OddsOf, and
 * passes the same proposal to a Conclude function, whose last argument tells whether it was
 * accepted. Audiences are held before a scripted presenter, which stands in for the player's
 * answers.
 */
#include <gtest/gtest.h>

#include <deque>

#include "core/records/items.h"
#include "core/rules/relations.h"
#include "core/rules/rosters.h"
#include "strategy/rules/audience.h"
#include "strategy/rules/favours.h"
#include "strategy/rules/joint_development.h"
#include "strategy/rules/surrender.h"
#include "strategy/rules/treaties.h"
#include "tests/support/core/recording_observer.h"
#include "tests/support/core/test_world.h"
#include "tests/support/strategy/odds.h"

namespace tessaral {
namespace {

class DiplomacyRules : public testing::Test {
protected:
    // The proposal is read anew at each trial, so a test can alter it or the world and simply call
    // this again.
    int OddsOf(bool (*accepts)(const DiplomacyProposal&)) {
        return PercentOfMonths([&] { return accepts(proposal); });
    }

    TestWorld world;
    const ForceId us = world.AddForce({3, 4});
    const ForceId them = world.AddForce({2, 1});
    const OfficerId envoy = world.AddOfficer(CityId{3}, {.politics = 90});
    DiplomacyProposal proposal{.target = them, .envoy = envoy};
};

TEST_F(DiplomacyRules, AnAllianceIsPricedByTermAndHostility) {
    proposal.months = 10;  // With hostility 40 they expect 3,180.
    // A fifth of the expected sum is 636, and one gold piece less wins nothing. Half of it, 1590,
    // doubles the odds to 30, and the full price makes acceptance certain, so 0 and 100 are
    // checked without tolerance.
    for (const auto& [gold, odds] : {std::pair{0, 0}, {635, 0}, {636, 15}, {1590, 30}, {3180, 100}}) {
        proposal.gift.gold = gold;
        EXPECT_NEAR(OddsOf(ComputerAcceptsAlliance), odds, odds % 100 == 0 ? 0 : kOddsTolerance) << gold;
    }
    // The loop leaves the full 3180 in the proposal, so it is enmity and not the price that causes
    // this refusal.
    SetForceMainEnemy(them, us);
    EXPECT_EQ(OddsOf(ComputerAcceptsAlliance), 0);
}

TEST_F(DiplomacyRules, WordsAloneWinOnlyAShortAllianceWithAWeakFriend) {
    SetForceHostility(them, us, 10);
    // These 10000 soldiers make them the weaker side, on which an offer without a gift depends.
    world.AddOfficer(CityId{4}, {.war = 90, .soldiers = 10000});
    proposal.months = 12;
    EXPECT_NEAR(OddsOf(ComputerAcceptsAlliance), 90, kOddsTolerance);
    SetForceAdvisor(them, world.AddOfficer(CityId{1}, {.war = 1}));
    EXPECT_NEAR(OddsOf(ComputerAcceptsAlliance), 30, kOddsTolerance);
    proposal.months = 13;
    EXPECT_EQ(OddsOf(ComputerAcceptsAlliance), 0);
}

TEST_F(DiplomacyRules, AnAllianceDeliversItsGiftAndMeetsAnObjective) {
    // The treasure must belong to our ruler beforehand, since concluding the alliance hands it to
    // theirs.
    GiveItem(item::kRedHare, GetForceRuler(us));
    SetForceObjective(them, MakeAllianceObjective(us, 12));
    proposal.months = 12;
    proposal.gift.treasure = item::kRedHare;
    ConcludeAlliance(us, proposal, true);

    EXPECT_EQ(GetAllianceMonths(them, us), 12);
    EXPECT_EQ(GetForceHostility(them, us), 26);
    EXPECT_EQ(GetItemOwner(item::kRedHare), GetForceRuler(them));
    EXPECT_TRUE(IsObjectiveMet(GetForceObjective(them)));
    EXPECT_EQ(GetOfficerExperience(envoy), 496);
    EXPECT_EQ(GetOfficerVigour(envoy), 40);
    EXPECT_EQ(GetForceCommandsLeft(us), 9);
}

TEST_F(DiplomacyRules, AJointOperationNeedsAnArmyAndItsGiftIsOnlyPromised) {
    const ForceId enemy = world.AddForce({5});
    SetAlliance(us, them, 12);
    GiveItem(item::kImperialSeal, GetForceRuler(us));
    proposal.city = CityId{5};
    proposal.gift.treasure = item::kImperialSeal;
    // The alliance alone is not enough while they have no soldiers; 5000 men in city 2, next to
    // city 5, settle it.
    EXPECT_EQ(OddsOf(ComputerAcceptsJointOperation), 0);
    world.AddOfficer(CityId{2}, {.soldiers = 5000});
    EXPECT_EQ(OddsOf(ComputerAcceptsJointOperation), 100);

    ConcludeJointOperation(us, proposal, true);
    EXPECT_EQ(GetForceRecord(us).joint_operation, (JointOperation{them, CityId{5}, enemy, 3, GiftKind::kItem, 31}));
    // The agreement records the seal as the gift, but unlike an alliance it leaves the treasure
    // with our ruler for now.
    EXPECT_EQ(GetItemOwner(item::kImperialSeal), GetForceRuler(us));

    SetAlliance(them, enemy, 3);
    EXPECT_EQ(OddsOf(ComputerAcceptsJointOperation), 0);
    // A refusal also clears the agreement recorded by the earlier call, so no partner is left.
    ConcludeJointOperation(us, proposal, false);
    EXPECT_EQ(GetJointOpPartner(us), kNoForce);
}

TEST_F(DiplomacyRules, AidIsGivenOnceUntilAGiftRepaysIt) {
    SetForceHostility(them, us, 0);
    SetForceGold(us, 10001);
    EXPECT_EQ(OddsOf(ComputerAcceptsAid), 0) << "the asker is the richer";
    SetForceGold(us, 1000);
    SetForceGold(them, 4999);
    EXPECT_EQ(OddsOf(ComputerAcceptsAid), 100);

    // The call writes the amounts granted back into the proposal's gift, and the checks below use
    // them to follow the transfer.
    ConcludeAid(us, proposal, true);
    EXPECT_EQ(proposal.gift.gold, 0) << "they have none to spare";
    EXPECT_GE(proposal.gift.provisions, 10000);
    EXPECT_EQ(GetForceProvisions(us), 50000 + proposal.gift.provisions);
    EXPECT_EQ(GetForceProvisions(them), 50000 - proposal.gift.provisions);
    // Our stores are emptied so that a lack of need cannot explain the refusal; the aid already
    // received does.
    SetForceProvisions(us, 0);
    EXPECT_EQ(OddsOf(ComputerAcceptsAid), 0);

    // 319 gold is too little to be accepted. A gift of 525 is enough, and once concluded it makes
    // aid possible again.
    proposal.gift = {.gold = 319};
    EXPECT_EQ(OddsOf(ComputerAcceptsGoodwill), 0);
    proposal.gift = {.gold = 525};
    EXPECT_EQ(OddsOf(ComputerAcceptsGoodwill), 100);
    ConcludeGoodwill(us, proposal, true);
    EXPECT_EQ(OddsOf(ComputerAcceptsAid), 100);
}

TEST_F(DiplomacyRules, OnlyACorneredAndFarWeakerRulerSurrenders) {
    SetOfficerWar(GetForceRuler(them), 20);
    for (int count = 0; count < 2; ++count) world.AddOfficer(CityId{4}, {.war = 90, .soldiers = 10000});
    // City 2 borders 1, 3 and 5. We hold 3 already, so receiving 5 and then 1 leaves them with
    // city 2 alone and no neighbour but us.
    world.GiveCity(CityId{5}, us);
    EXPECT_EQ(OddsOf(ComputerAcceptsSurrender), 0) << "two cities";
    world.GiveCity(CityId{1}, us);
    EXPECT_NEAR(OddsOf(ComputerAcceptsSurrender), 90, kOddsTolerance);
    SetOfficerAmbition(GetForceRuler(them), 11);
    SetForceHostility(them, us, 60);
    EXPECT_EQ(OddsOf(ComputerAcceptsSurrender), 0) << "stubborn";
}

TEST_F(DiplomacyRules, AbsorbingAForceKeepsItsGovernorsInTheirPosts) {
    RecordingObserver observer;
    // Looked up before the surrender, which destroys the force while the checks still need its
    // former ruler.
    const OfficerId ruler = GetForceRuler(them);
    const OfficerId governor = world.AddOfficer(CityId{1}, {.loyalty = 100});
    world.AddOfficer(CityId{1});
    world.AddOfficer(CityId{2});
    GiveItem(item::kDilu, ruler);
    ConcludeSurrender(us, proposal, true);

    EXPECT_TRUE(IsForceDestroyed(them));
    EXPECT_EQ(observer.redrawn_cities, Cities({2, 1}));
    EXPECT_EQ(GetCityGovernor(CityId{1}), governor);
    EXPECT_EQ(GetCityGovernor(CityId{2}), ruler);
    EXPECT_EQ(GetOfficerLoyalty(ruler), 92);
    EXPECT_EQ(GetOfficerLoyalty(governor), 96);
    EXPECT_EQ(GetItemOwner(item::kDilu), GetForceRuler(us));
    // The two treasuries of 10000 each are merged.
    EXPECT_EQ(GetForceGold(us), 20000);
    EXPECT_EQ(GetForceReputation(us), 490);
    world.ExpectConsistent();
}

TEST_F(DiplomacyRules, AWeaponMustBeNewAffordableAndReadyInTime) {
    AddForceWeapon(us, Weapon::kChariot);
    SetForceGold(us, 18000);
    SetAlliance(us, them, 23);
    EXPECT_EQ(ListDevelopableWeapons(us, them), (std::vector{Weapon::kArmour, Weapon::kRepeatingCrossbow}));

    proposal.weapon = Weapon::kArmour;
    // Armour costs each side 9000. Their 10000 would cover it, but they want 13500 in hand before
    // they consider it.
    EXPECT_EQ(OddsOf(ComputerAcceptsJointDevelopment), 0) << "they keep half as much again in hand";
    SetForceGold(them, 13500);
    EXPECT_NEAR(OddsOf(ComputerAcceptsJointDevelopment), 50, kOddsTolerance);
    ConcludeJointDevelopment(us, proposal, true);
    EXPECT_EQ(GetForceRecord(them).development, (JointDevelopment{us, Weapon::kArmour, 12}));
    EXPECT_EQ(GetForceGold(us), 9000);
    EXPECT_EQ(GetForceGold(them), 4500);
}

struct ScriptedCourt : AudiencePresenter {
    void ShowCounsel() override { ++counsels; }
    void RejectAnswer(AudienceAnswer answer) override { rejected.push_back(answer); }
    // The script needs at least one answer before this is called, because front() on an empty
    // deque is undefined. The last answer stays in place and is repeated, so a single entry serves
    // any number of audiences.
    std::optional<AudienceAnswer> AskAnswer() override {
        const AudienceAnswer answer = answers.front();
        if (answers.size() > 1) answers.pop_front();
        return answer;
    }

    std::deque<AudienceAnswer> answers;
    std::vector<AudienceAnswer> rejected;
    int counsels = 0;
};

TEST_F(DiplomacyRules, APlayerCannotPromiseTheImpossibleOrBeheadAnAllysEnvoy) {
    SetForcePlayer(them);
    SetAlliance(us, them, 6);
    ScriptedCourt court;
    // Agreeing is rejected because the promise is impossible, beheading because the envoy comes
    // from an ally. Neither ends the audience, which asks again until it gets the refusal.
    court.answers = {AudienceAnswer::kAgree, AudienceAnswer::kHearCounsel, AudienceAnswer::kBehead,
                     AudienceAnswer::kRefuse};
    EXPECT_EQ(HoldAudience({us, proposal, false, /*impossible=*/true}, court), AudienceOutcome::kRefused);
    EXPECT_EQ(court.rejected, (std::vector{AudienceAnswer::kAgree, AudienceAnswer::kBehead}));
    EXPECT_EQ(court.counsels, 1);
}

TEST_F(DiplomacyRules, AnExecutedEnvoyEarnsNothingAndARulerAlwaysEscapes) {
    SetForcePlayer(them);
    ScriptedCourt court;
    court.answers = {AudienceAnswer::kBehead};
    const Audience in_person{us, {.target = them, .envoy = GetForceRuler(us)}};
    for (int visit = 0; visit < 100; ++visit) ASSERT_EQ(HoldAudience(in_person, court), AudienceOutcome::kAngered);

    // An ordinary envoy may survive some attempts, so the order is repeated until it succeeds, at
    // most a hundred times.
    for (int visit = 0; visit < 100 && !IsOfficerDead(envoy); ++visit) HoldAudience({us, proposal}, court);
    ASSERT_TRUE(IsOfficerDead(envoy));
    ConcludeAlliance(us, proposal, false);
    EXPECT_EQ(GetOfficerExperience(envoy), 0);
    // The many audiences cost no command; the one missing from ten is charged when the proposal is
    // concluded.
    EXPECT_EQ(GetForceCommandsLeft(us), 9);
    world.ExpectConsistent();
}

TEST_F(DiplomacyRules, AHotHeadAmbushesOnlyAnUnwelcomeEnvoy) {
    SetOfficerCalm(world.AddOfficer(CityId{2}, {.war = 80}), 3);
    // No answers are scripted, so this works only while the court is not asked; their force has
    // not been made a player's here.
    ScriptedCourt court;
    const auto ambushes = [&](bool favourable) {
        return PercentOfMonths([&] {
            return HoldAudience({us, proposal, favourable}, court) == AudienceOutcome::kAmbushed;
        });
    };
    EXPECT_EQ(ambushes(true), 0);
    EXPECT_NEAR(ambushes(false), 20, kOddsTolerance);
}

}  // namespace
}  // namespace tessaral
