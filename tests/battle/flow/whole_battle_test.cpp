// Whole battles between players who answer at random, to find the states that no scripted test thinks of.
#include <random>

#include "battle/flow/shown_battle.h"
#include "battle/rules/abilities.h"
#include "battle/settlement/settlement.h"
#include "core/game_observer.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "framework/base/random.h"
#include "tests/support/battle/battle_test.h"

namespace tessaral {
namespace {

class RandomPlayer : public BattleDisplay, public BattleInput, public BattleDialogs {
public:
    explicit RandomPlayer(int seed) : dice_(seed) { InstallBattlePresenter({this, this, this}); }

    int Roll(std::size_t n) { return static_cast<int>(dice_() % n); }

    // The special attacks would need a mighty force; they are opened once the set-up has closed them.
    void OpenBattleScreen(const BattlefieldTiles&, MusicPiece) override { Battle().special_attacks.fill(true); }
    void OfficerSays(OfficerId, std::string_view text) override { EXPECT_FALSE(text.empty()); }
    void ShowBattleMessage(std::string_view text, int) override { EXPECT_FALSE(text.empty()); }

    /// Each morning every unit on the field has a cell of its own.
    void RedrawInfoBarForDay() override {
        const OfficerList units = ListUnitsOnMap(Side::kDefender, Relation::kEveryone);
        for (const OfficerId unit : units) EXPECT_EQ(GetUnitAtCell(GetUnitPosition(unit)), unit);
        EXPECT_EQ(std::count_if(kAllCells.begin(), kAllCells.end(), IsCellOccupied), std::ssize(units));
    }

    std::optional<int> PickFromListMenu(std::span<const std::string_view> rows) override {
        // Mostly the last row, which in the commander's menu ends the orders, so that battles last.
        return Roll(8) == 0 ? Roll(rows.size()) : static_cast<int>(rows.size()) - 1;
    }
    IconOrCell WaitForIconMenuChoice(std::span<const BattleIcon> icons) override {
        return Roll(2) == 0 ? IconOrCell{.icon = Roll(icons.size())} : IconOrCell{.cell = PickMapCell("")};
    }
    std::optional<int> PickFromIconMenu(std::span<const BattleIcon> icons, Cancelling) override {
        return Roll(icons.size());
    }
    std::optional<Cell> PickMapCell(std::string_view) override {
        const auto kinds = {IsCellDeployable, IsCellInSkillRange, IsCellMarked, IsCellInMoveRange, IsCellOccupied};
        for (const auto is_of_kind : kinds) {
            std::vector<Cell> cells;
            std::copy_if(kAllCells.begin(), kAllCells.end(), std::back_inserter(cells), is_of_kind);
            if (!cells.empty() && Roll(is_of_kind == IsCellOccupied ? 30 : 3) != 0) return cells[Roll(cells.size())];
        }
        return std::nullopt;
    }
    std::optional<Facing> PickDirection(OfficerId) override { return kAllFacings[Roll(kAllFacings.size())]; }
    bool WasInterruptRequested() override { return true; }
    bool AskYesNo(std::string_view) override { return Roll(4) != 0; }
    OfficerList SelectGarrison(std::string_view, std::span<const OfficerId> army) override {
        return {army.begin(), army.begin() + Roll(army.size())};
    }

private:
    std::mt19937 dice_;
};

/// The first of his officers succeeds an executed ruler.
class Succession : public GameObserver {
    void OnRulerDied(OfficerId ruler) override {
        const OfficerId heir = CollectForceOfficers(OfficerFilter::kVassals, GetOfficerForce(ruler)).at(0);
        SetForceRuler(GetOfficerForce(ruler), heir);
        SetOfficerStatus(heir, OfficerStatus::kRuler);
    }
};

class WholeBattleTest : public BattleTest, public testing::WithParamInterface<int> {};

TEST_P(WholeBattleTest, EndsWithEveryOfficerInHisPlace) {
    Succession succession;
    SetGameObserver(&succession);
    RandomPlayer players(GetParam());
    SetRandomSeed(GetParam());
    world.AddOfficer(kDefenderCapital);
    world.AddOfficer(CityId{7});
    world.AddOfficer(kBattleCity);

    Battlefield field = MakeTestBattlefield();
    for (const Cell cell : kAllCells) {
        if (cell.y >= 3) field.zones[cell] = cell.y == 4 || cell.y == 5 ? 0 : kNoZone;
        if (field.terrain[cell] != Terrain::kCastle && players.Roll(3) == 0)
            field.terrain[cell] = Terrain(1 + players.Roll(6));
        if (cell.y > 6) field.terrain[cell] = Terrain::kObstacle;
    }
    for (const Side side : kAllSides) {
        for (int count = IsMainSide(side) ? 6 : 2; count > 0; --count) {
            const OfficerId unit = AddUnit(
                side, kNoCell, {.intelligence = 30 + players.Roll(70), .soldiers = 8000, .loyalty = players.Roll(100)});
            for (int skill = 0; skill < 12; ++skill) AddOfficerSkill(unit, Skill(players.Roll(kSkillCount)));
            FormUp(unit, Formation(1 + players.Roll(kFormationCount - 1)));
            if (count == 2) SetUnitArrivalDelay(unit, players.Roll(40));
        }
        if (IsMainSide(side) && players.Roll(2) == 0) AddRuler(side, kNoCell);
        if (side != Side::kAttackerPartner) MakePlayer(side);
    }

    RunShownBattleOn(field);
    SettleBattle();
    SetGameObserver(nullptr);

    world.ExpectConsistent();
    for (const OfficerId officer : CollectAllOfficers(OfficerFilter::kServing)) {
        EXPECT_TRUE(ListContains(CollectCityOfficers(OfficerFilter::kServing, GetOfficerCity(officer)), officer));
        EXPECT_FALSE(HasBattleUnit(officer));
    }
    EXPECT_EQ(GetCityOwner(kBattleCity), GetCampMainForce(GetWinningCamp().value()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeBattleTest, testing::Range(1, 21));

}  // namespace
}  // namespace tessaral
