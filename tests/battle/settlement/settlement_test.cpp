#include "battle/settlement/settlement.h"

#include "battle/rules/defeat.h"
#include "battle/rules/withdrawal.h"
#include "battle/settlement/captives.h"
#include "core/records/items.h"
#include "core/rules/rosters.h"
#include "framework/base/random.h"
#include "tests/support/battle/battle_test.h"
#include "tests/support/core/recording_observer.h"

namespace tessaral {
namespace {

class SettlementTest : public BattleTest {
protected:
    void Settle(Camp winner) {
        SetWinningCamp(winner);
        SettleBattle();
    }

    OfficerId AddPrisoner(Side side, const TestOfficer& officer) {
        const OfficerId prisoner = AddUnit(side, {20, 20}, officer);
        RemoveUnitFromField(prisoner, MainSide(OtherCamp(GetSideCamp(side))));
        return prisoner;
    }

    RecordingObserver observer;
};

TEST_F(SettlementTest, AComputerLeavesItsBestInTheConqueredCity) {
    const OfficerId weak = AddUnit(Side::kAttacker, {1, 9});
    const OfficerId strong = AddUnit(Side::kAttacker, {2, 9}, {.war = 99, .soldiers = 8000});
    const OfficerId useless = AddPrisoner(Side::kDefender, {.war = 10, .intelligence = 10});
    const OfficerId late = AddUnit(Side::kDefender, kNoCell, {.war = 80, .loyalty = 0});
    SetUnitArrivalDelay(late, 5);
    const OfficerId agent = AddPrisoner(Side::kDefender, {.war = 10, .intelligence = 10});
    SetPlantedAgent(agent);
    SetOfficerHoldingForce(agent, attacker);
    GiveItem(item::kDilu, agent);
    SetOfficerCompatibility(GetForceRuler(defender), 70);
    Settle(Camp::kAttackers);

    EXPECT_EQ(GetCityOwner(kBattleCity), attacker);
    EXPECT_EQ(GetOfficerCity(strong), kBattleCity);
    EXPECT_EQ(GetOfficerCity(weak), kAttackerBase);
    EXPECT_EQ(GetOfficerFame(weak), 200);
    EXPECT_TRUE(IsOfficerDead(useless));
    EXPECT_EQ(GetOfficerForce(late), attacker);
    // Useless as he is, one of the victor's own agents comes home with his treasure.
    EXPECT_EQ(GetOfficerForce(agent), attacker);
    EXPECT_EQ(GetOfficerCity(agent), kBattleCity);
    EXPECT_EQ(GetItemOwner(item::kDilu), agent);
    EXPECT_EQ(GetForceProvisions(defender), 60000);
    EXPECT_EQ(GetForceVictories(attacker), 1);
    world.ExpectConsistent();
}

TEST_F(SettlementTest, ThePlayerMustChooseAgainForACaptiveWhoRefuses) {
    AddUnit(Side::kAttacker, {1, 9});
    const OfficerId loyal = AddPrisoner(Side::kDefender, {.loyalty = 100});
    SetOfficerHonour(loyal, 15);
    GiveItem(item::kDilu, loyal);
    MakePlayer(Side::kAttacker);
    player.Answer({kCancel, kNo, OfficerList{}, kYes, CaptiveFate::kJoin, CaptiveFate::kRelease});
    Settle(Camp::kAttackers);

    EXPECT_EQ(GetOfficerCity(loyal), kDefenderCapital);
    EXPECT_EQ(GetItemOwner(item::kDilu), GetForceRuler(attacker));
    EXPECT_EQ(GetForceReputation(attacker), 502);
    EXPECT_EQ(GetCityOfficerHead(kBattleCity), kNoOfficer);
    world.ExpectConsistent();
}

TEST_F(SettlementTest, EveryCapturedRulerIsJudged) {
    AddUnit(Side::kDefender, {1, 1});
    LeaveFieldToCity(AddUnit(Side::kAttackerPartner, {1, 9}), CityId{11});
    const OfficerId invader = AddRuler(Side::kAttacker, {2, 9});
    const OfficerId partner = AddRuler(Side::kAttackerPartner, {3, 9});
    for (const OfficerId ruler : {invader, partner}) RemoveUnitFromField(ruler, Side::kDefender);
    MakePlayer(Side::kDefender);
    player.Answer({CaptiveFate::kRelease, CaptiveFate::kExecute});
    Settle(Camp::kDefenders);

    EXPECT_EQ(GetCityOfficerHead(CityId{11}), partner);
    EXPECT_EQ(observer.dead_rulers, OfficerList{invader});
    EXPECT_EQ(GetForceHostility(attacker, defender), 100);
    EXPECT_EQ(GetForceProvisions(defender), 70000);
}

TEST_F(SettlementTest, ALandlessRulerLosesAllAndMaySubmit) {
    const OfficerId ruler = GetForceRuler(defender);
    MoveOfficerToCity(ruler, kBattleCity);
    world.GiveCity(kDefenderCapital, attacker);
    world.GiveCity(kUnownedNeighbour, attacker);
    SetOfficerHonour(ruler, 0);
    SetOfficerAmbition(ruler, 0);
    AddUnit(Side::kAttacker, {1, 9});
    Settle(Camp::kAttackers);

    EXPECT_TRUE(IsForceDestroyed(defender));
    EXPECT_EQ(GetOfficerForce(ruler), attacker);
    const auto is_submission = [](const std::string& line) { return line.find("歸降") != std::string::npos; };
    EXPECT_EQ(std::count_if(player.lines.begin(), player.lines.end(), is_submission), 1);
    EXPECT_EQ(GetForceGold(attacker), 20000);
    EXPECT_EQ(GetForceProvisions(attacker), 120000);
    world.ExpectConsistent();
}

TEST_F(SettlementTest, OneCaughtFleeingTheCityIsFreedWhenItHolds) {
    AddUnit(Side::kDefender, {1, 1});
    const OfficerId waiting = world.AddOfficer(kBattleCity, {.war = 1, .intelligence = 1});
    TryEscapeFromBattleCity(waiting, kDefenderCapital);
    ASSERT_EQ(GetSidePrisoners(Side::kAttacker), OfficerList{waiting});
    Settle(Camp::kDefenders);
    EXPECT_TRUE(ListContains(ListWaitingOfficers(), waiting));
    world.ExpectConsistent();
}

TEST_F(SettlementTest, AReleasedOfficerGoesHomeWithoutWeighingTheUnownedCities) {
    const OfficerId officer = world.AddOfficer(CityId{7});
    SetRandomSeed(7);
    const int next_draw = RandomBelow(1000);
    SetRandomSeed(7);
    EXPECT_EQ(FindReleaseCity(officer), CityId{7});
    EXPECT_EQ(RandomBelow(1000), next_draw);
}

TEST_F(SettlementTest, ARescuerIsPaidForEachUnit) {
    for (int x = 0; x < 4; ++x) AddUnit(Side::kDefenderAlly, {x, 1});
    SetForceGold(defender, 1000);
    Settle(Camp::kDefenders);
    const ForceId ally = GetSideForce(Side::kDefenderAlly);
    EXPECT_EQ(GetForceGold(ally), 11000);
    EXPECT_EQ(GetForceProvisions(ally), 56000);
}

TEST_F(SettlementTest, APromisedTreasureThatIsGoneCostsGoldAndReputation) {
    AddUnit(Side::kAttacker, {1, 9});
    AddUnit(Side::kAttackerPartner, {2, 9});
    SetForceGiftKind(attacker, GiftKind::kItem);
    SetForceGift(attacker, item::kRedHare.number());
    Settle(Camp::kAttackers);
    EXPECT_EQ(GetForceGold(attacker), 5000);
    EXPECT_EQ(GetForceReputation(attacker), 440);
    EXPECT_TRUE(player.Saw("金5000"));
}

}  // namespace
}  // namespace tessaral
