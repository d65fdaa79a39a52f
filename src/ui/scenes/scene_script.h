// An entry of CANMD.JX and the stepping of its actors' scripts. Nothing here touches a file or the screen, and any
// bytes at all make a scene that is safe to step.
//
// An entry is a header (stage, sprite group, whether there are actors), 20 actor records, and 200 steps an actor.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/base/bytes.h"
#include "framework/base/geometry.h"
#include "ui/scenes/scenes.h"

namespace tessaral {

inline constexpr int kActorCount = 20;
inline constexpr std::size_t kSceneHeaderSize = 28;
inline constexpr std::size_t kActorRecordSize = 40;
inline constexpr std::size_t kStepSize = 5;
inline constexpr std::size_t kStepsPerActor = 200;
inline constexpr int kEmptyActorX = 0x7FFF;
inline constexpr int kMoveBias = 128;
inline constexpr int kTicksPerFrame = 3;

/// The first byte of a step. At any other the actor stays for ever, and the scene with him.
enum class StepOpcode : std::uint8_t {
    kEnd = 0,
    kStart = 1,  ///< delay, wake tick (16 bits): leaves the stage and goes on with step 1
    kMove = 3,   ///< dx and dy (both biased), sprite set, frame; then sleeps for the delay
    kPlace = 4,  ///< x, y (16 bits each)
    kDelay = 5,  ///< delay
    kEvent = 6,  ///< code
    kNothing = 7,
    kLoop = 8,  ///< count (16 bits)
    kEndLoop = 9,
};

struct Actor {
    Point position{kEmptyActorX, kEmptyActorX};  ///< Of his top left corner; y is also his depth.
    ActorLook look = ActorLook::kWarrior;
    int delay = kTicksPerFrame;
    int step = 0;
    int wake_tick = 0;
    int loop_start = -1;
    int loop_count = 0;
    int sprite_set = 0;
    int frame = 0;

    bool TakesPart() const { return look != ActorLook::kHidden && position.x != kEmptyActorX; }
};

class SceneScript {
public:
    struct TickResult {
        /// Interrupts the tick, which the next call takes up again.
        std::optional<SceneEvent> event;
        bool frame_due = false;
        bool ended = false;
    };

    /// What the entry lacks counts as zeros. An unknown stage is stage 0.
    explicit SceneScript(ByteSpan entry);

    int StageNumber() const { return stage_; }
    int SpriteGroup() const { return sprite_group_; }
    std::array<Actor, kActorCount>& Actors() { return actors_; }
    const std::array<Actor, kActorCount>& Actors() const { return actors_; }

    /// The actors on view, from the back to the front.
    std::vector<Actor> ActorsByDepth() const;

    TickResult StepAnimationActors();
    /// Takes the clock and the scripts back to their start; the actors stay where they are until they step.
    void Restart();

private:
    ByteSpan StepOf(int actor, int step) const;
    StepOpcode OpcodeOf(int actor, int step) const;
    std::optional<SceneEvent> RunDueSteps(int actor);

    int stage_ = 0;
    int sprite_group_ = 0;
    std::array<Actor, kActorCount> actors_;
    Bytes scripts_;
    int tick_ = 0;
};

}  // namespace tessaral
