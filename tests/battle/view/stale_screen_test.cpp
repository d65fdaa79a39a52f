// Random battles on the real screen. The rules redraw only what they change, so whenever the player is asked for a cell
// the screen must be what a full redraw would give.
#include <functional>

#include "battle/flow/shown_battle.h"
#include "battle/rules/abilities.h"
#include "framework/base/random.h"
#include "tests/support/battle/battle_screen_test.h"
#include "tests/support/battle/random_player.h"

namespace tessaral {
namespace {

class OnlookingPlayer : public RandomPlayer {
public:
    using RandomPlayer::RandomPlayer;

    std::optional<Cell> PickMapCell(std::string_view prompt) override {
        look();
        return RandomPlayer::PickMapCell(prompt);
    }

    std::function<void()> look;
};

class StaleScreenTest : public BattleScreenTest, public testing::WithParamInterface<int> {};

TEST_P(StaleScreenTest, TheRulesRedrawAllThatTheyChange) {
    OnlookingPlayer players(GetParam());
    players.look = [&] {
        Battle().special_attacks.fill(true);
        // The reinforcement icons wait until all of the day's arrivals are placed.
        if (HasFailure() || std::any_of(kAllCells.begin(), kAllCells.end(), IsCellDeployable)) return;
        EXPECT_TRUE(IsScreenUpToDate()) << "day " << GetBattleDay();
    };
    InstallBattlePresenter({&BattleScreen(), &players, &players});
    SetRandomSeed(GetParam());
    SetBattleDay(kBattleDays - 6);

    // Face to face in the middle of the city.
    for (const Cell cell : kAllCells) {
        const bool in_front =
            IsPassable(field.terrain[cell]) && field.terrain[cell] != Terrain::kCastle && cell.x > 7 && cell.x < 16;
        field.zones[cell] = !in_front || cell.y < 10 || cell.y > 13 ? kNoZone : cell.y < 12 ? kDefenderZone : 0;
    }
    for (const Side side : ListExistingSides()) {
        for (int count = 0; count < 5; ++count) {
            const OfficerId unit = AddUnit(side, kNoCell, 6000);
            for (int skill = 0; skill < 12; ++skill) AddOfficerSkill(unit, Skill(players.Roll(kSkillCount)));
            if (count == 4) SetUnitArrivalDelay(unit, 1 + players.Roll(5));
        }
    }
    RunShownBattleOn(field);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StaleScreenTest, testing::Range(1, 5));

}  // namespace
}  // namespace tessaral
