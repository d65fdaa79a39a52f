/*
 * Plays a scripted scene of small figures in a window of its own. The script moves the actors tick
 * by tick, the art turns them into sprites, and the canvas puts finished frames on the screen. The
 * public runs are loops around Advance, which goes on to the next event or the end. Ending
 * destroys the inner window, and that null pointer is what HasEnded tests.
 */
#include "ui/scenes/animation_player.h"

#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/state/preferences.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"
#include "framework/input/pointer.h"
#include "ui/drawing/offscreen_canvas.h"
#include "ui/scenes/scene_art.h"
#include "ui/screen/screen_layout.h"
#include "ui/windows/window.h"

namespace tessaral {
namespace {

constexpr int kMargin = 8;

constexpr bool IsActorNumber(int actor) { return actor >= 0 && actor < kActorCount; }

}  // namespace

class AnimationPlayer::SceneWindow {
public:
    explicit SceneWindow(Scene scene)
        : script_(LoadCanmScene(scene)),
          art_(script_),
          place_(CentreOnGrid(art_.Size() + Point{kMargin, kMargin} * 2)),
          window_(place_),
          canvas_(InsetRect(place_, kMargin), art_.Background()) {
        canvas_.SetFrameInterval(GetMessageSpeed());
        canvas_.FlushNow();
    }

    SceneScript& Script() { return script_; }
    Rect Place() const { return place_; }

    void DrawAnimationFrame() {
        // Drawn in depth order, so later actors cover earlier ones; one without a sprite is passed
        // over.
        for (const Actor& actor : script_.ActorsByDepth()) {
            if (const auto sprite = art_.ComposeActorSprite(actor)) canvas_.DrawImage(sprite->place, sprite->image);
        }
        canvas_.Flush();
    }

private:
    // The members are built in this order, and each later one draws on those before it, so they
    // must not be rearranged.
    SceneScript script_;
    SceneArt art_;
    Rect place_;
    StandardWindow window_;
    OffscreenCanvas canvas_;
};

AnimationPlayer::AnimationPlayer(Scene scene, SkipMode skip_mode) : skip_mode_(skip_mode) {
    StopSoundEffect();
    window_ = std::make_unique<SceneWindow>(scene);
    // Kept outside the window, so that WindowPlace still answers after the scene has ended.
    place_ = window_->Place();
}

// Defined here because the unique_ptr needs the complete SceneWindow to delete it.
AnimationPlayer::~AnimationPlayer() = default;

void AnimationPlayer::SetActorLook(int actor, ActorLook look) {
    if (!HasEnded() && IsActorNumber(actor)) window_->Script().Actors()[actor].look = look;
}

void AnimationPlayer::SetActorLookByOfficer(int actor, OfficerId officer) {
    // Equal values make a warrior.
    const bool is_official = GetOfficerWar(officer) < GetOfficerPolitics(officer);
    SetActorLook(actor, is_official ? ActorLook::kOfficial : ActorLook::kWarrior);
}

Rect AnimationPlayer::GetActorRect(int actor) const {
    if (HasEnded() || !IsActorNumber(actor)) return {};
    return RectFromPoints(place_.Position() + window_->Script().Actors()[actor].position, kFigureSize);
}

void AnimationPlayer::ShowFrame() {
    if (!HasEnded()) window_->DrawAnimationFrame();
}

std::optional<SceneEvent> AnimationPlayer::Advance(bool draw) {
    if (HasEnded()) return std::nullopt;
    bool clicked = false;
    SceneScript::TickResult tick;
    // After a click the script still runs on to the event, but without drawing or polling, so the
    // actors end up where the event expects them.
    while (!tick.event && !tick.ended) {
        tick = window_->Script().StepAnimationActors();
        if (tick.frame_due && draw && !clicked) ShowFrame();
        // Polling in a tight undrawn loop would pass for waiting on the player.
        if (draw && !clicked) clicked = IsAnyButtonDown();
        // Replaces the whole tick, so an event that came with it is dropped.
        if (clicked && skip_mode_ == SkipMode::kEndScene) tick = {.event = std::nullopt, .ended = true};
    }

    if (tick.ended) {
        // Keeps the click that ended the scene from reaching whatever comes next.
        WaitButtonsReleased();
        if (draw && !clicked) WaitMessageSpeed(1);
        window_.reset();
    } else if (draw && clicked) {
        // The frames since the click were skipped, so the actors' present places are drawn once.
        ShowFrame();
    }
    return tick.event;
}

std::optional<SceneEvent> AnimationPlayer::Run() { return Advance(true); }

void AnimationPlayer::RunUntilEvent(SceneEvent event) {
    // A scene that ends without the event also stops the loop, and the window is then gone.
    while (!HasEnded() && Run() != event) {
    }
}

void AnimationPlayer::RunToEnd() {
    while (!HasEnded()) Run();
}

void AnimationPlayer::ResetActors(SceneEvent event) {
    if (HasEnded()) return;
    window_->Script().Restart();
    // Undrawn runs ignore clicks. If the event does not come, this ends the scene.
    while (!HasEnded() && Advance(false) != event) {
    }
}

void AnimationPlayer::FastForwardToEnd() {
    while (!HasEnded()) Advance(false);
}

Scene PickScene(Scene first, Scene second) { return ChancePercent(kPercent / 2) ? first : second; }

void PlayCommandAnimation(Scene scene, std::initializer_list<OfficerId> cast) {
    AnimationPlayer player(scene, SkipMode::kEndScene);
    int actor = 0;
    // The place in the cast is the actor's number; officers beyond the last actor are ignored by
    // SetActorLook.
    for (const OfficerId officer : cast) player.SetActorLookByOfficer(actor++, officer);
    player.RunToEnd();
}

}  // namespace tessaral
