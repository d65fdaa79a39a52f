/*
 * Checks movement from the cost of a single cell up to a finished move and what the mover takes on
 * arrival. Entry costs feed the path search, the search gives the range, and the moves by computer
 * and by player spend points from it. A player's move can still be taken back, so its effects on
 * castles must wait for his consent. The capture tests call the capture functions directly on
 * units that already stand on the castle or the depot.
 */
#include "battle/rules/movement.h"

#include <set>

#include "battle/presenter/highlights.h"
#include "battle/rules/captures.h"
#include "battle/rules/paths.h"
#include "core/rules/territory.h"
#include "tests/support/battle/battle_test.h"

namespace tessaral {
namespace {

using MovementTest = BattleTest;

TEST_F(MovementTest, EntryCostsFollowFormationGroundAndFire) {
    const OfficerId unit = AddUnit(Side::kAttacker, {5, 5});
    constexpr Cell kCell{6, 5};
    SetTerrainAt(kCell, Terrain::kWater);
    EXPECT_EQ(GetEntryCost(unit, kCell), 8);
    AddOfficerSkill(unit, Skill::kRattanArmour);
    EXPECT_EQ(GetEntryCost(unit, kCell), 6);
    // The armour's skill stays, but confusion overrides it and the ground: the cost drops from 6
    // to 2.
    SetUnitConfused(unit);
    EXPECT_EQ(GetEntryCost(unit, kCell), 2);
    SetCellBurning(kCell, true);
    // No value means that the cell cannot be entered. The planning search below still counts it,
    // at a cost of 30, so that plans can lead through fire.
    EXPECT_EQ(GetEntryCost(unit, kCell), std::nullopt);
    SearchPaths({5, 5}, PathSearch::kPlanning, unit);
    EXPECT_EQ(GetPathCostAt(kCell), 30);
}

TEST_F(MovementTest, TheRangeStopsBesideAnEnemyAndPassesAFriend) {
    for (const Cell cell : kAllCells)
        SetTerrainAt(cell, cell.y == 5 || cell == Cell{8, 4} ? Terrain::kPlain : Terrain::kObstacle);
    const OfficerId unit = AddUnit(Side::kAttacker, {6, 5});
    AddUnit(Side::kAttacker, {5, 5});
    AddUnit(Side::kDefender, {8, 4});
    ShowMovementRange(unit, 10);
    std::vector<int> columns;
    for (const Cell cell : kAllCells) {
        if (IsCellInMoveRange(cell)) columns.push_back(cell.x);
    }
    // Plain ground costs 2, so 10 points reach five cells west, to column 1. Column 5 is passed
    // but holds a friend, so nobody can stop there. In the east the enemy at {8, 4} halts the unit
    // at column 8.
    EXPECT_EQ(columns, (std::vector{1, 2, 3, 4, 7, 8}));

    EXPECT_TRUE(MoveUnitByComputer(unit, {3, 5}));
    EXPECT_EQ(GetUnitAtCell({3, 5}), unit);
    EXPECT_TRUE(IsCellOccupied({5, 5}));
    EXPECT_FALSE(IsCellOccupied({6, 5}));
    // Three cells at 2 points each leave 4 of the 10.
    EXPECT_EQ(GetUnitMovePoints(unit), 4);
    EXPECT_TRUE(HasUnitActed(unit));
}

TEST_F(MovementTest, AUnitDoesNotWanderTowardAGoalThatIsCutOff) {
    const OfficerId unit = AddUnit(Side::kAttacker, {5, 5});
    // Fire on all four sides bars every way in. The unit must then stay put and keep from walking
    // up to the flames.
    for (const Facing way : kAllFacings) SetCellBurning(Neighbour({8, 5}, way), true);
    EXPECT_FALSE(MoveUnitByComputer(unit, {8, 5}));
    EXPECT_EQ(GetUnitPosition(unit), (Cell{5, 5}));
}

TEST_F(MovementTest, NoTakesThePlayersMoveBack) {
    const OfficerId unit = AddUnit(Side::kAttacker, kWestCastle + kStepWest);
    MakePlayer(Side::kAttacker);
    player.Answer({kNo});
    EXPECT_FALSE(MoveUnitByPlayer(unit, kWestCastle));
    EXPECT_EQ(GetUnitAtCell(kWestCastle + kStepWest), unit);
    // Taking the move back restores the facing and the points as well as the cell, and the castle
    // must not have been captured in the meantime.
    EXPECT_EQ(GetUnitFacing(unit), Facing::kNorth);
    EXPECT_EQ(GetUnitMovePoints(unit), 10);
    EXPECT_TRUE(IsUntakenCastleAt(kWestCastle));
}

TEST_F(MovementTest, ThePlayerMayAttackOnArrival) {
    const OfficerId unit = AddUnit(Side::kAttacker, {5, 8});
    const OfficerId enemy = AddUnit(Side::kDefender, {5, 5});
    MakePlayer(Side::kAttacker);
    // The cancel followed by no leads back to the choice of a target. {5, 6} is the unit's own
    // cell and no target, so the enemy's cell is asked for next.
    player.Answer({kYes, kYes, kCancel, kNo, Cell{5, 6}, Cell{5, 5}, BattleIcon::kNormalAttack});
    EXPECT_TRUE(MoveUnitByPlayer(unit, {5, 6}));
    EXPECT_LT(GetUnitFightingSoldiers(enemy), 5000);
    // The marks on possible targets must be cleared after the attack.
    EXPECT_FALSE(IsCellMarked({5, 5}));
}

TEST_F(MovementTest, TakingTheLastCastleWinsTheBattle) {
    const OfficerId holder = AddUnit(Side::kDefender, kEastCastle);
    const OfficerId unit = AddUnit(Side::kAttacker, kWestCastle);
    // A defender on his own castle captures nothing. False also answers the next capture, which
    // takes a castle but leaves one standing.
    EXPECT_FALSE(CaptureCastle(holder));
    EXPECT_FALSE(CaptureCastle(unit));
    EXPECT_EQ(CountUntakenCastles(), 1);
    // The holder has to leave first, as a cell holds one unit.
    PlaceUnitOnCell(holder, {0, 0});
    PlaceUnitOnCell(unit, kEastCastle);
    EXPECT_TRUE(CaptureCastle(unit));
    EXPECT_EQ(GetEndReason(), BattleEndReason::kCastlesTaken);
    EXPECT_EQ(GetOfficerFame(unit), 200);
}

// Tries out the random events of a capture. Every case sets prestige and army sizes so that a
// single event can occur, then repeats the capture from the same starting state and collects what
// happened. An event shows itself through a change in provisions, wounded or soldiers.
TEST_F(MovementTest, ATakenCastleMayFeedHealSwellOrBleedTheInvader) {
    enum class Event { kGrain, kNursing, kResistance, kVolunteers };
    struct Case {
        Event event;
        int invader_prestige;
        int defender_prestige;
        int raiders;
        int guards;
    };
    // Each case leaves room for one event only.
    constexpr Case kCases[] = {
        {Event::kGrain, 600, 100, 5000, 20000},
        {Event::kNursing, 600, 100, 20000, 5000},
        {Event::kResistance, 100, 300, 5000, 5000},
        {Event::kVolunteers, 650, 100, 3000, 1000},
    };
    // Loyalty would otherwise add to the prestige and upset the sum below.
    for (const CityId city : {kBattleCity, kDefenderCapital, kAttackerBase, CityId{7}}) SetCityLoyalty(city, 0);
    // With no loyalty anywhere, seven tenths of the reputation less a toll for each of the two cities.
    const auto set_prestige = [](ForceId force, int prestige) {
        // The added 1 makes up for rounding down. For 100, 1300 / 7 gives 185, whose seven tenths
        // are 129 and fall short; 186 gives 130, and less the toll of 30 that is 100.
        SetForceReputation(force, (prestige + 30) * 10 / 7 + 1);
        ASSERT_EQ(GetForcePrestige(force), prestige);
    };
    const OfficerId raider = AddUnit(Side::kAttacker, kWestCastle);
    const OfficerId guard = AddUnit(Side::kDefender, kEastCastle);
    const OfficerId partner = AddUnit(Side::kAttackerPartner, kWestCastle + kStepSouth);
    // Copied with the units in place and the castles untaken, so that restoring it makes the next
    // capture possible.
    const BattleState before = Battle();

    for (const Case& c : kCases) {
        set_prestige(attacker, c.invader_prestige);
        set_prestige(defender, c.defender_prestige);
        SetOfficerSoldiers(guard, c.guards);
        std::set<Event> seen;
        for (int capture = 0; capture < 60; ++capture) {
            Battle() = before;
            // Set anew for every try, since an earlier capture may have added or cost soldiers.
            SetOfficerSoldiers(raider, c.raiders);
            if (c.event == Event::kNursing) SetUnitWounded(raider, 1000);
            // Read after the wounds are set, so that these are not mistaken for losses to
            // resistance.
            const int fighting = GetUnitFightingSoldiers(raider);
            const int provisions = GetSideProvisions(Side::kAttacker);
            ASSERT_FALSE(CaptureCastle(raider));
            if (GetSideProvisions(Side::kAttacker) > provisions) seen.insert(Event::kGrain);
            // In the other cases nobody is wounded to begin with, so a count of 0 would prove
            // nothing.
            if (c.event == Event::kNursing && GetUnitWounded(raider) == 0) seen.insert(Event::kNursing);
            if (GetUnitFightingSoldiers(raider) < fighting) seen.insert(Event::kResistance);
            // Compares the total and not the fighting soldiers, because nursing raises the latter
            // too.
            if (GetOfficerSoldiers(raider) > c.raiders) seen.insert(Event::kVolunteers);
        }
        // Equal sets mean that the event came up at least once in 60 tries and that no other ever
        // did.
        EXPECT_EQ(seen, std::set{c.event}) << static_cast<int>(c.event);
    }

    // Only the invader himself meets the townsmen, who would resist.
    set_prestige(attacker, 100);
    set_prestige(defender, 300);
    for (int capture = 0; capture < 20; ++capture) {
        Battle() = before;
        // Frees the castle for the partner. The prestige is that of the resistance case, so the
        // invader himself would lose men here.
        PlaceUnitOnCell(raider, {0, 9});
        PlaceUnitOnCell(partner, kWestCastle);
        const int fighting = GetUnitFightingSoldiers(partner);
        ASSERT_FALSE(CaptureCastle(partner));
        EXPECT_FALSE(IsUntakenCastleAt(kWestCastle));
        EXPECT_EQ(GetUnitFightingSoldiers(partner), fighting);
    }
}

TEST_F(MovementTest, AnAllyWhoTakesTheDepotFeedsTheDefender) {
    SetDepotPosition({5, 5});
    // The attackers gain nothing from a depot that is already theirs.
    EXPECT_FALSE(CaptureDepot(AddUnit(Side::kAttacker, {5, 5})));
    EXPECT_TRUE(CaptureDepot(AddUnit(Side::kDefenderAlly, {5, 5})));
    // The ally takes the depot, but the provisions go to the main defender, and the depot then
    // leaves the map.
    EXPECT_EQ(GetSideProvisions(Side::kDefender), 20000);
    EXPECT_EQ(GetSideProvisions(Side::kAttacker), 0);
    EXPECT_EQ(GetDepotPosition(), kNoCell);
    EXPECT_TRUE(player.Saw("軍奪走"));
}

}  // namespace
}  // namespace tessaral
