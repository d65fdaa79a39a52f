/*
 * Tests scenes played by moving actors: how long they run, how a click cuts them short and which
 * events they stop at. A player runs until the scene's next event or its end, and a reset puts the
 * actors at the start of another event. Most checks compare the screen, or an actor's place,
 * before and after such steps. The last test leaves the player out and composes single sprites
 * directly from the scene's art.
 */
#include "ui/scenes/animation_player.h"

#include "core/records/game_state.h"
#include "framework/images/planar_blit.h"
#include "tests/support/ui/screen_test.h"
#include "ui/scenes/scene_art.h"

namespace tessaral {
namespace {

class AnimationPlayerTest : public ScreenTest {
protected:
    AnimationPlayerTest() {
        SetMessageSpeed(2);
        PaintBackdrop();
    }

    // Has to be called before playing starts, since playing blocks. The press at 200 and the
    // release at 300 arrive while the scene runs, well below the limit of 1000 that the tests set.
    void ClickWhilePlaying() {
        input.PostMove({5, 5});
        input.After(platform::Time{200}, [this] { input.PostButton(platform::Button::kLeft, true); });
        input.After(platform::Time{300}, [this] { input.PostButton(platform::Button::kLeft, false); });
    }
};

TEST_F(AnimationPlayerTest, AScenePlaysForSomeSecondsOrUntilAClickAndLeavesNoTrace) {
    const Bytes before = ScreenPixels();
    // A full run first, as the measure for the one below that a click cuts short. Both must leave
    // the screen as it was.
    EXPECT_GT(TimeOf([] { PlayCommandAnimation(Scene::kPlunder); }), platform::Time{3000});
    EXPECT_EQ(ScreenPixels(), before);

    ClickWhilePlaying();
    EXPECT_LT(TimeOf([] { PlayCommandAnimation(Scene::kPlunder); }), platform::Time{1000});
    EXPECT_EQ(ScreenPixels(), before);
}

TEST_F(AnimationPlayerTest, AClickJumpsToTheSamePictureThatPlayingReaches) {
    Bytes played;
    {
        // The inner scope ends this player before a second one opens the same scene, while its
        // last picture is kept for comparison.
        AnimationPlayer player(Scene::kAudience, SkipMode::kToNextEvent);
        EXPECT_EQ(player.WindowPlace(), (Rect{112, 104, 416, 272}));
        EXPECT_EQ(player.Run(), SceneEvent::kRulerGreets);
        played = ScreenPixels();
        SaveFrame("audience");
    }
    AnimationPlayer player(Scene::kAudience, SkipMode::kToNextEvent);
    ClickWhilePlaying();
    // The run must stop at the same event in less time, so the click skips the way to it and not
    // the event itself.
    EXPECT_LT(TimeOf([&] { EXPECT_EQ(player.Run(), SceneEvent::kRulerGreets); }), platform::Time{1000});
    EXPECT_EQ(ScreenPixels(), played);
}

TEST_F(AnimationPlayerTest, AResetReachesAnOutcomeWithoutShowingTheOthers) {
    AnimationPlayer player(Scene::kAudience, SkipMode::kToNextEvent);
    player.RunUntilEvent(SceneEvent::kEnvoyProposes);
    const Bytes opening = ScreenPixels();
    // Resetting moves the actors without drawing them, hence the unchanged screen. The next run
    // goes on from the chosen event, not from the opening.
    player.ResetActors(SceneEvent::kExecutionBegins);
    EXPECT_EQ(ScreenPixels(), opening);
    EXPECT_EQ(player.Run(), SceneEvent::kRulerCondemns);
    player.FastForwardToEnd();
    EXPECT_TRUE(player.HasEnded());
}

TEST_F(AnimationPlayerTest, WaitingForAnEventThatNeverComesEndsWithTheScene) {
    AnimationPlayer player(Scene::kSearchInVain, SkipMode::kToNextEvent);
    // This scene does not contain the event, so the reset goes through to the end. Waiting for the
    // event afterwards must return instead of looping, and a further run reports no event.
    player.ResetActors(SceneEvent::kRulerGreets);
    EXPECT_TRUE(player.HasEnded());
    player.RunUntilEvent(SceneEvent::kRulerGreets);
    EXPECT_EQ(player.Run(), std::nullopt);
}

TEST_F(AnimationPlayerTest, CouncilMembersAreBackInTheirPlacesForPointingAt) {
    AnimationPlayer player(Scene::kCouncil, SkipMode::kToNextEvent);
    // The place before anyone moves, to compare with once member 4 has had his turn.
    const Rect place = player.GetActorRect(4);
    player.ResetActors(CouncilTurn(4));
    player.SetActorLook(2, ActorLook::kHidden);
    player.SetActorLook(6, ActorLook::kOfficial);
    player.RunUntilEvent(SceneEvent::kMemberSpeaks);
    SaveFrame("council");
    EXPECT_NE(player.GetActorRect(4), place);
    // Member 4 is back in his place right after the reset for another member's turn, without any
    // run in between.
    player.ResetActors(CouncilTurn(1));
    EXPECT_EQ(player.GetActorRect(4), place);
}

TEST_F(AnimationPlayerTest, SpritesAreMirroredCutByTheForegroundOrSkipped) {
    const SceneArt art(LoadCanmScene(Scene::kDefectorWon));
    const auto image = [&](Point position, int frame) {
        return art.ComposeActorSprite({.position = position, .frame = frame}).value().image;
    };
    const Bytes whole = image({128, 100}, 1);
    const Bytes blank(whole.size());
    // Without this check, a sprite that is always blank would pass the mirror and curtain
    // comparisons below.
    EXPECT_NE(whole, blank);
    // Frame 5 is not a picture of its own but frame 1 with its rows mirrored.
    EXPECT_EQ(image({128, 100}, 5), MirrorPlanarRows(whole, kFigureSize.x));
    EXPECT_EQ(image({0, 8}, 1), blank);  // Behind the curtain.
    // A set without a picture for these values gives no sprite, rather than an empty one.
    EXPECT_FALSE(art.ComposeActorSprite({.position = {128, 100}, .sprite_set = 65}));
}

}  // namespace
}  // namespace tessaral
