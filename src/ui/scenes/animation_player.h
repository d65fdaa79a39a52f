// The window in the middle of the screen in which small figures act out a command.
//
//     PlayCommandAnimation(Scene::kDefectorWon, {target, plotter});
//
//     AnimationPlayer player(Scene::kAudience, SkipMode::kToNextEvent);
//     player.RunUntilEvent(SceneEvent::kRulerGreets);
//     ShowOfficerSpeech(ruler, greeting);
//     player.FastForwardToEnd();
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>

#include "core/records/ids.h"
#include "framework/base/geometry.h"
#include "ui/scenes/scenes.h"

namespace tessaral {

/// What a click does.
enum class SkipMode { kToNextEvent, kEndScene };

/// The window is shown from construction until the scene ends or the player is destroyed. After the end every run
/// returns at once and every other call does nothing.
class AnimationPlayer {
public:
    /// Stops the sound effect and shows the empty stage.
    AnimationPlayer(Scene scene, SkipMode skip_mode);
    ~AnimationPlayer();
    AnimationPlayer(const AnimationPlayer&) = delete;
    AnimationPlayer& operator=(const AnimationPlayer&) = delete;

    /// A hidden actor's script stands still.
    void SetActorLook(int actor, ActorLook look);
    /// An official if his politics exceed his war, else a warrior.
    void SetActorLookByOfficer(int actor, OfficerId officer);
    /// Shows the actors where they stand, for a caller who speaks before the first run.
    void ShowFrame();

    /// Plays to the next event; nothing when the scene ends instead.
    std::optional<SceneEvent> Run();
    void RunUntilEvent(SceneEvent event);
    void RunToEnd();
    /// Starts the scene again and goes to the event without drawing.
    void ResetActors(SceneEvent event);
    /// Ends the scene without drawing the rest of it.
    void FastForwardToEnd();

    bool HasEnded() const { return window_ == nullptr; }
    /// On the screen.
    Rect WindowPlace() const { return place_; }
    /// The actor's place on the stage added to the window's origin, with the size of a figure: where to point at him.
    Rect GetActorRect(int actor) const;

private:
    class SceneWindow;

    std::optional<SceneEvent> Advance(bool draw);

    SkipMode skip_mode_;
    std::unique_ptr<SceneWindow> window_;
    Rect place_;
};

/// Plays a scene up to its end, or a click. The actors from 0 on take the looks of the officers.
void PlayCommandAnimation(Scene scene, std::initializer_list<OfficerId> cast = {});

/// One of two stagings of the same thing, with even chance.
Scene PickScene(Scene first, Scene second);

}  // namespace tessaral
