/*
 * Steps a battle through its mornings and evenings and checks fire, weather, supplies, wounds,
 * arrivals and the first placing of units. The tests set the field directly and call
 * StartBattleDay, EndBattleDay or a single step such as RunFireStep; the order of those calls
 * matters, because shortages and arrivals take effect at different ends of the day. Where a step
 * rolls dice, the test repeats it and compares everything reached, or allows a range.
 */
#include "battle/flow/daily_cycle.h"

#include <set>

#include "battle/flow/deployment.h"
#include "battle/rules/fire.h"
#include "battle/rules/weather.h"
#include "tests/support/battle/battle_test.h"

namespace tessaral {
namespace {

using DailyCycleTest = BattleTest;

TEST_F(DailyCycleTest, TheWindCarriesFireOnAndHeavyRainPutsItOut) {
    SetWind(Wind::kSouth);
    std::set<std::pair<int, int>> reached;
    for (int morning = 0; morning < 50; ++morning) {
        // The fire spreads by chance, so each morning starts afresh with one burning cell and the
        // results are gathered over 50 tries.
        ClearAllCellFlags();
        SetCellBurning({5, 5}, true);
        RunFireStep();
        for (const Cell cell : kAllCells) {
            if (IsCellBurning(cell)) reached.insert({cell.x, cell.y});
        }
    }
    // A south wind carries fire to the three cells on the north side. The starting cell is not
    // among them, so a fire lasts for one step and then goes out.
    EXPECT_EQ(reached, (std::set<std::pair<int, int>>{{4, 4}, {5, 4}, {6, 4}}));

    SetCellBurning({5, 5}, true);
    SetWeather(Weather::kHeavyRain);
    RunFireStep();
    EXPECT_TRUE(std::none_of(kAllCells.begin(), kAllCells.end(), IsCellBurning));
}

TEST_F(DailyCycleTest, AnOldFireKillsAndBurnsTheDepot) {
    const OfficerId unit = AddUnit(Side::kAttacker, {5, 5});
    SetDepotPosition({5, 5});
    SetCellBurning({5, 5}, true);
    RunFireStep();
    EXPECT_NEAR(GetUnitFightingSoldiers(unit), 4000, 250);
    // Some of the men are lost to the officer for good, not merely unable to fight.
    EXPECT_LT(GetOfficerSoldiers(unit), 5000);
    EXPECT_EQ(GetOfficerMorale(unit), 35);
    // Allows 6100 to 8000, so between 2000 and 3900 of the 10000 provisions burn with the depot.
    EXPECT_NEAR(GetSideProvisions(Side::kAttacker), 7050, 950);
}

TEST_F(DailyCycleTest, WindVeersByAtMostAQuarterTurnAndTheDryWestSeesNoDownpour) {
    SetBattleCity(CityId{15});
    SetWeather(Weather::kRain);
    SetWind(Wind::kSouth);
    std::set<Wind> winds;
    for (int roll = 0; roll < 200; ++roll) {
        // The roll is only returned, not stored. If it changed the current wind, 200 rolls would
        // drift away from south and past a quarter turn.
        winds.insert(RollWind());
        EXPECT_NE(RollWeather(), Weather::kHeavyRain);
    }
    using enum Wind;
    EXPECT_EQ(winds, (std::set{kCalm, kEast, kSouthEast, kSouth, kSouthWest, kWest}));
}

TEST_F(DailyCycleTest, AnArmyEatsLosesItsDepotAndThenItsMorale) {
    const OfficerId unit = AddUnit(Side::kAttacker, {5, 5}, {.soldiers = 20000});
    AddUnit(Side::kAttackerPartner, {6, 5}, {.soldiers = 10000});
    SetDepotPosition({5, 5});
    SetSideProvisions(Side::kAttacker, 152);
    StartBattleDay();
    EndBattleDay();
    // One day costs 151 for 30000 soldiers: the partner's 10000 eat from the same store. The
    // defenders have no units here and lose nothing.
    EXPECT_EQ(GetSideProvisions(Side::kAttacker), 1);
    EXPECT_EQ(GetSideProvisions(Side::kDefender), 10000);
    // The single provision left cannot feed the army, so this evening costs it the depot. Morale
    // is checked after the following morning.
    EndBattleDay();
    EXPECT_EQ(GetDepotPosition(), kNoCell);
    StartBattleDay();
    EXPECT_LE(GetOfficerMorale(unit), 35);
}

TEST_F(DailyCycleTest, TheWoundedRecoverOnlyInACastleOfTheirOwnCamp) {
    const OfficerId at_home = AddUnit(Side::kDefender, kWestCastle);
    const OfficerId intruder = AddUnit(Side::kDefender, kEastCastle);
    MarkCastleTaken(kEastCastle);
    for (const OfficerId unit : {at_home, intruder}) SetUnitWounded(unit, 800);
    EndBattleDay();
    // A day in a castle of his own camp brings back 500 wounded. The other defender also stands in
    // a castle, but it counts as taken.
    EXPECT_EQ(GetUnitWounded(at_home), 300);
    EXPECT_EQ(GetUnitWounded(intruder), 800);
}

TEST_F(DailyCycleTest, ReinforcementsArriveTogetherAndAHeroHeartensHisCamp) {
    const OfficerId vanguard = AddUnit(Side::kAttacker, {5, 5});
    const OfficerId hero = AddUnit(Side::kAttacker, kNoCell, {.war = 90, .soldiers = 13000, .fame = 6000});
    const OfficerId follower = AddUnit(Side::kAttacker, kNoCell);
    for (const OfficerId unit : {hero, follower}) SetUnitArrivalDelay(unit, 2);
    StartBattleDay();
    // A delay of 2 lasts through two mornings; the units appear on the third.
    StartBattleDay();
    EXPECT_FALSE(IsUnitOnMap(hero));
    StartBattleDay();
    EXPECT_EQ(GetZoneAt(GetUnitPosition(follower)), 0);
    EXPECT_EQ(GetOfficerMorale(vanguard), 50 + 9 + 10);
    EXPECT_EQ(player.lines.size(), 4U);  // One announcement, two speeches and the result.
}

using DeploymentTest = BattleTest;

TEST_F(DeploymentTest, TheComputerMansTheCastlesAndThePlayerKeepsToHisZone) {
    const OfficerId guard = AddUnit(Side::kDefender, kNoCell);
    const OfficerId first = AddUnit(Side::kAttacker, kNoCell);
    const OfficerId second = AddUnit(Side::kAttacker, kNoCell);
    const OfficerId without_room = AddUnit(Side::kAttacker, kNoCell);
    // His zone differs from that of the two before him. He finds no place and uses up none of the
    // answers below; instead he arrives a day later.
    SetUnitZone(without_room, 1);
    MakePlayer(Side::kAttacker);
    // In order: a cell outside the zone and a cancel are turned down, then {3, 23} places the
    // first unit. The same cell is refused for the second, who goes to {4, 23}. The last answer
    // sets the depot, which may share a cell with a unit.
    player.Answer({Cell{5, 5}, kCancel, Cell{3, 23}, Cell{3, 23}, Cell{4, 23}, Cell{3, 23}});
    DeployAllSides();
    EXPECT_TRUE(IsUnitOnCastleCell(guard));
    EXPECT_EQ(GetUnitAtCell({3, 23}), first);
    EXPECT_EQ(GetUnitAtCell({4, 23}), second);
    EXPECT_EQ(GetDepotPosition(), (Cell{3, 23}));
    EXPECT_EQ(GetUnitArrivalDelay(without_room), 1);
    EXPECT_TRUE(player.Saw("箕形陣，兵5000"));
}

}  // namespace
}  // namespace tessaral
