/*
 * Draws duels on a real screen surface and compares pixels to show that effects and whole duels
 * clean up after themselves. The parameterised tests run at three screen sizes, either driving the
 * screen and stage step by step or fighting a full match, and save frames along the way. Duels
 * reach the screen through a global display pointer that must be set before play and cleared
 * afterwards. SetUpDuelScreen has to come before drawing, RestoreAfterDuel after it.
 */
#include "battle/duel/duel_screen.h"

#include "battle/duel/duel.h"
#include "battle/duel/fighters.h"
#include "battle/duel/stage.h"
#include "core/records/force.h"
#include "framework/base/random.h"
#include "messages/battle/duel.h"
#include "tests/support/battle/battle_screen_test.h"

namespace tessaral {
namespace {

class DuelScreenTest : public MapScreenTest, public testing::WithParamInterface<Point> {
protected:
    // The members are initialised before this body runs, so the display handed over is already
    // bound.
    DuelScreenTest() : MapScreenTest(GetParam()) { SetDuelDisplay(&screen); }
    ~DuelScreenTest() override { SetDuelDisplay(nullptr); }

    void SaveFrameOfSize(const std::string& name) { SaveFrame(name + "_" + std::to_string(GetParam().y)); }

    DuelDisplay& screen = GetDuelScreen();
    const OfficerId first = GetForceRuler(ForceId{2});
    const OfficerId second = GetForceRuler(ForceId{3});
};

TEST_P(DuelScreenTest, SpeechRidingAndEffectsLeaveNoTrace) {
    DuelState duel = PrepareDuelFighters(DuelMode::kBattle, first, second);
    DuelStage stage(duel, screen);
    screen.SetUpDuelScreen(duel);
    screen.RedrawArena(duel.first.x, duel.second.x);
    // Taken after the first redraw, so the comparison at the end is with a complete arena and both
    // fighters at their starting places.
    const Bytes before = ScreenPixels();
    const DuelState start = duel;

    DuringPause([&] { SaveFrameOfSize("duel_speech"); });
    stage.Speak(duel.first, msg::kDuelCallsOut, LinePause::kShort);
    stage.Speak(duel.second, msg::kDuelAnswers, LinePause::kShort);
    screen.ThrowAcross(duel.first, duel.second, Missile::kArrow);
    // Past each other to the very ends of the arena.
    for (int pass = 0; pass < 12; ++pass) {
        stage.PlayForBoth(duel_script::kApproachWalk);
        screen.StrikeThunder(duel.second);
        screen.FlashKnockdown();
        screen.FlashCharge();
    }
    for (DuelFighter* fighter : {&duel.first, &duel.second}) {
        // The place he stands on now has to go to the redraw with the new one, or his last picture
        // would stay in the arena.
        const int old_x = fighter->x;
        *fighter = fighter == &duel.first ? start.first : start.second;
        screen.RedrawArena(old_x, fighter->x);
    }
    EXPECT_TRUE(ScreenPixels() == before);
    screen.RestoreAfterDuel();
}

TEST_P(DuelScreenTest, AThrownDaggerFliesAtHalfTheSpeedOfAnArrow) {
    const DuelState duel = PrepareDuelFighters(DuelMode::kBattle, first, second);
    screen.SetUpDuelScreen(duel);
    const platform::Time arrow = TimeOf([&] { screen.ThrowAcross(duel.first, duel.second, Missile::kArrow); });
    // Thrown back over the same distance, so the two times can be compared. Half the speed would
    // give about twice the time; the check asks for more than one and a half times, which leaves
    // room for fixed delays.
    const platform::Time dagger = TimeOf([&] { screen.ThrowAcross(duel.second, duel.first, Missile::kDagger); });
    EXPECT_GT(arrow, platform::Time{500});
    EXPECT_GT(dagger, arrow * 3 / 2);
    screen.RestoreAfterDuel();
}

TEST_P(DuelScreenTest, AMatchEndsOnTheMap) {
    // A fixed seed makes the match run the same way each time, so the saved frame shows the same
    // moment.
    SetRandomSeed(3);
    input.After(platform::Time{17000}, [&] { SaveFrameOfSize("match"); });
    FightTournamentMatch(first, second);
    EXPECT_TRUE(ShowsMapAroundWindows());
}

INSTANTIATE_TEST_SUITE_P(Screens, DuelScreenTest, testing::Values(kSmallScreen, kUsualScreen, kWideScreen));

TEST_F(BattleScreenTest, ADuelLeavesTheBattlefieldAsItWas) {
    const OfficerId guard = AddUnit(Side::kDefender, {4, 3});
    const OfficerId raider = AddUnit(Side::kAttacker, {5, 3});
    OpenScreen();
    const Bytes before = ScreenPixels();
    bool covered = false;
    // Proves that the duel did paint over the map. Without it, the comparison at the end would
    // also pass if nothing had been drawn.
    input.After(platform::Time{3000}, [&] { covered = ScreenPixels() != before; });
    SetDuelDisplay(&GetDuelScreen());
    PlayDuel(DuelMode::kBattle, raider, guard);
    // This test uses the plain battle fixture, which does not clear the display for it.
    SetDuelDisplay(nullptr);
    EXPECT_TRUE(covered);
    EXPECT_TRUE(ScreenPixels() == before);
}

}  // namespace
}  // namespace tessaral
