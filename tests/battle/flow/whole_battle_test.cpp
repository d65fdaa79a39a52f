// Whole battles, between players who answer at random and between computers, to find the states that no scripted test
// thinks of.
#include "battle/flow/shown_battle.h"
#include "battle/quick/quick_battle.h"
#include "battle/rules/abilities.h"
#include "battle/settlement/settlement.h"
#include "core/game_observer.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "framework/base/random.h"
#include "tests/support/battle/battle_test.h"
#include "tests/support/battle/random_player.h"

namespace tessaral {
namespace {

// Stands in for the whole presenter: the answers come from RandomPlayer, and the display overrides
// check the battle while it runs, so a broken state is caught on the day it appears and not just
// at the end.
class WatchfulPlayer : public RandomPlayer, public BattleDisplay {
public:
    explicit WatchfulPlayer(int seed) : RandomPlayer(seed) { InstallBattlePresenter({this, this, this}); }

    // The special attacks would need a mighty force; they are opened once the set-up has closed them.
    void OpenBattleScreen(const BattlefieldTiles&, MusicPiece) override { Battle().special_attacks.fill(true); }
    void OfficerSays(OfficerId, std::string_view text) override { EXPECT_FALSE(text.empty()); }
    void ShowBattleMessage(std::string_view text, int) override { EXPECT_FALSE(text.empty()); }

    /// Each morning every unit on the field has a cell of its own.
    void RedrawInfoBarForDay() override {
        // The first check finds two units sharing a cell, as the cell can name one of them at
        // most. The count finds the opposite fault, a cell still marked as occupied by a unit that
        // has left.
        const OfficerList units = ListUnitsOnMap(Side::kDefender, Relation::kEveryone);
        for (const OfficerId unit : units) EXPECT_EQ(GetUnitAtCell(GetUnitPosition(unit)), unit);
        EXPECT_EQ(std::count_if(kAllCells.begin(), kAllCells.end(), IsCellOccupied), std::ssize(units));
    }
};

/// The first of his officers succeeds an executed ruler.
class Succession : public GameObserver {
    void OnRulerDied(OfficerId ruler) override {
        // With no vassal left, at() throws and the test fails there, where an index would read
        // past the end of the list.
        const OfficerId heir = CollectForceOfficers(OfficerFilter::kVassals, GetOfficerForce(ruler)).at(0);
        SetForceRuler(GetOfficerForce(ruler), heir);
        SetOfficerStatus(heir, OfficerStatus::kRuler);
    }
};

class WholeBattleTest : public BattleTest, public testing::WithParamInterface<int> {
protected:
    // The parameter seeds the game's random numbers as well as the players' and picks the
    // difficulty, so a failing case can be repeated by its seed. The members below are built
    // before this body runs, which lets RaiseArmy roll with the players.
    WholeBattleTest() {
        SetGameObserver(&succession);
        SetRandomSeed(GetParam());
        SetDifficulty(GetParam() % (kDifficultyHard + 1));
        for (const CityId city : {kDefenderCapital, CityId{7}, kBattleCity}) world.AddOfficer(city);
        for (const Side side : kAllSides) RaiseArmy(side);
    }
    // The observer is a member of this fixture, so the pointer has to be cleared before the member
    // is destroyed.
    ~WholeBattleTest() override { SetGameObserver(nullptr); }

    // Main sides get six units and the others two. The count runs down, so the value 2 comes up
    // once in either case: one unit of each side, the fifth of six or the first of two, may arrive
    // late. Units start without a cell and are left for the battle to deploy.
    void RaiseArmy(Side side) {
        for (int count = IsMainSide(side) ? 6 : 2; count > 0; --count) {
            const OfficerId unit = AddUnit(
                side, kNoCell, {.intelligence = 30 + players.Roll(70), .soldiers = 8000, .loyalty = players.Roll(100)});
            // The rolls may repeat, so twelve is the upper limit of skills gained here.
            for (int skill = 0; skill < 12; ++skill) AddOfficerSkill(unit, Skill(players.Roll(kSkillCount)));
            for (int known = 0; known < 3; ++known) FormUp(unit, Formation(1 + players.Roll(kFormationCount - 1)));
            if (count == 2) SetUnitArrivalDelay(unit, players.Roll(40));
        }
        // About half of the main armies are led by a ruler, so that endings through his death or
        // departure come up too.
        if (IsMainSide(side) && players.Roll(2) == 0) AddRuler(side, kNoCell);
    }

    /// Mixed ground, so many rows deep, with the attackers' zone near its southern edge.
    Battlefield MakeField(int rows) {
        Battlefield field = MakeTestBattlefield();
        for (const Cell cell : kAllCells) {
            // With 7 rows, rows 4 and 5 become the attackers' zone, rows 3 and 6 belong to no
            // zone, and the top three rows keep the zones of the test field.
            if (cell.y >= 3) field.zones[cell] = cell.y == rows - 3 || cell.y == rows - 2 ? 0 : kNoZone;
            if (field.terrain[cell] != Terrain::kCastle && players.Roll(3) == 0)
                field.terrain[cell] = Terrain(1 + players.Roll(6));
            // Comes last so that it overrides whatever ground was rolled for the rows beyond the
            // limit.
            if (cell.y >= rows) field.terrain[cell] = Terrain::kObstacle;
        }
        return field;
    }

    void SettleAndExpectEveryOfficerInHisPlace() {
        SettleBattle();
        world.ExpectConsistent();
        for (const OfficerId officer : CollectAllOfficers(OfficerFilter::kServing)) {
            EXPECT_TRUE(ListContains(CollectCityOfficers(OfficerFilter::kServing, GetOfficerCity(officer)), officer));
            EXPECT_FALSE(HasBattleUnit(officer));
        }
        // value() throws if the battle ended without a winner, so this also checks that one was
        // found.
        EXPECT_EQ(GetCityOwner(kBattleCity), GetCampMainForce(GetWinningCamp().value()));
    }

    Succession succession;
    WatchfulPlayer players{GetParam()};
};

TEST_P(WholeBattleTest, BetweenPlayers) {
    // The attackers' partner is not listed and stays with the computer, so players and computer
    // meet in one battle.
    for (const Side side : {Side::kDefender, Side::kDefenderAlly, Side::kAttacker}) MakePlayer(side);
    // Seven rows bring the armies close together.
    RunShownBattleOn(MakeField(7));
    SettleAndExpectEveryOfficerInHisPlace();
}

TEST_P(WholeBattleTest, BetweenComputers) {
    RunShownBattleOn(MakeField(kMapRows));
    SettleAndExpectEveryOfficerInHisPlace();
}

TEST_P(WholeBattleTest, Quick) {
    SetQuietBattle(true);
    RunQuickBattle();
    SettleAndExpectEveryOfficerInHisPlace();
}

// The end of the range is excluded, so the seeds are 1 to 20.
INSTANTIATE_TEST_SUITE_P(Seeds, WholeBattleTest, testing::Range(1, 21));

}  // namespace
}  // namespace tessaral
