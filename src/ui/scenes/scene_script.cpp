/*
 * Decodes a scene entry and runs the small script of each actor against one shared clock. A call
 * of StepAnimationActors lets each actor whose wake tick has come run steps until he sleeps, stops
 * or raises an event, and then moves the clock on. An event leaves the clock where it is, so the
 * caller handles it and calls again to finish the same tick. Bytes that are lacking read as zeros,
 * which is the opcode that ends a script.
 */
#include "ui/scenes/scene_script.h"

#include <algorithm>

#include "framework/base/arithmetic.h"
#include "ui/scenes/sprite_sets.h"
#include "ui/scenes/stages.h"

namespace tessaral {
namespace {

constexpr std::size_t kScriptAreaSize = 32768;
/// Far more than a sound script runs without sleeping; a damaged one goes on at the next tick.
constexpr int kMostStepsInOneTick = 1024;

Point ReadPosition(ByteReader& reader) {
    const int x = reader.ReadS16();
    return {x, reader.ReadS16()};
}

// The fields read take up 20 of the record's 40 bytes. The skipped ones keep the defaults of
// Actor, so he is due at tick 0 with step 0.
Actor ReadActor(ByteSpan record) {
    ByteReader reader(record);
    Actor actor;
    actor.position = ReadPosition(reader);
    actor.look = static_cast<ActorLook>(reader.ReadS16());
    reader.Skip(3 * sizeof(std::uint16_t));  // Delay, step and wake tick always start afresh.
    actor.loop_start = reader.ReadS16();
    actor.loop_count = reader.ReadU16();
    actor.sprite_set = reader.ReadU16();
    actor.frame = reader.ReadU16();
    return actor;
}

void Move(Actor& actor, ByteReader& operands) {
    // The operands are unsigned with 128 for no movement: 130 moves by 2 and 125 by -3.
    actor.position.x = WrapS16(actor.position.x + operands.ReadU8() - kMoveBias);
    actor.position.y = WrapS16(actor.position.y + operands.ReadU8() - kMoveBias);
    actor.sprite_set = operands.ReadU8();
    actor.frame = operands.ReadU8();
    // Counted from the last wake tick and not from the clock, so the pace holds even if a step
    // runs late. With a delay of 0 the next step runs in the same tick.
    actor.wake_tick = WrapU16(actor.wake_tick + actor.delay);
}

/// False when the actor stops at this step.
bool RunActorScriptStep(Actor& actor, ByteSpan step, std::optional<SceneEvent>& event) {
    ByteReader reader(step);
    switch (static_cast<StepOpcode>(reader.ReadU8())) {
        case StepOpcode::kStart:
            actor.position = -kFigureSize;
            actor.delay = reader.ReadU8();
            actor.wake_tick = reader.ReadU16();
            actor.step = 0;
            break;
        case StepOpcode::kMove: Move(actor, reader); break;
        case StepOpcode::kPlace: actor.position = ReadPosition(reader); break;
        case StepOpcode::kDelay: actor.delay = reader.ReadU8(); break;
        case StepOpcode::kEvent: event = static_cast<SceneEvent>(reader.ReadU8()); break;
        case StepOpcode::kNothing: break;
        case StepOpcode::kLoop:
            // The body runs as often as the count says, but a count of 0 wraps to 65535 at the
            // first kEndLoop and gives 65536 rounds. There is one counter for each actor, so an
            // inner loop would overwrite the outer one.
            actor.loop_count = reader.ReadU16();
            actor.loop_start = actor.step;
            break;
        case StepOpcode::kEndLoop:
            actor.loop_count = WrapU16(actor.loop_count - 1);
            if (actor.loop_count != 0) {
                // This is the kLoop step itself; the increment below goes on to the first step of
                // the body, so the count is not read again.
                actor.step = actor.loop_start;
            } else {
                actor.loop_start = -1;
            }
            break;
        default: return false;
    }
    ++actor.step;
    return true;
}

}  // namespace

SceneScript::SceneScript(ByteSpan entry) {
    ByteReader header(entry);
    const std::size_t stage = header.ReadU16();
    const int sprite_group = header.ReadU16();
    // Without actors the defaults stay: nobody takes part, and the first tick reports the end.
    if (header.ReadU16() == 0) return;

    stage_ = stage < kStages.size() ? static_cast<int>(stage) : 0;
    sprite_group_ = sprite_group;
    std::size_t offset = kSceneHeaderSize;
    for (Actor& actor : actors_) {
        actor = ReadActor(Slice(entry, offset, kActorRecordSize));
        offset += kActorRecordSize;
    }
    const ByteSpan scripts = Slice(entry, offset, kScriptAreaSize);
    scripts_.assign(scripts.begin(), scripts.end());
}

ByteSpan SceneScript::StepOf(int actor, int step) const {
    if (step < 0) return {};
    // Actor 2 at step 10 starts at byte (2 * 200 + 10) * 5 = 2050.
    return Slice(scripts_, (actor * kStepsPerActor + step) * kStepSize, kStepSize);
}

StepOpcode SceneScript::OpcodeOf(int actor, int step) const {
    return static_cast<StepOpcode>(ByteReader(StepOf(actor, step)).ReadU8());
}

std::vector<Actor> SceneScript::ActorsByDepth() const {
    std::vector<Actor> shown;
    for (int i = 0; i < kActorCount; ++i) {
        // Looks at the first step and not the current one, so an actor whose script has ended
        // stays in view.
        if (actors_[i].TakesPart() && OpcodeOf(i, 0) != StepOpcode::kEnd) shown.push_back(actors_[i]);
    }
    // Stable, so that actors at the same depth keep their order by number from frame to frame.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Actor& a, const Actor& b) { return a.position.y < b.position.y; });
    return shown;
}

std::optional<SceneEvent> SceneScript::RunDueSteps(int actor) {
    Actor& state = actors_[actor];
    std::optional<SceneEvent> event;
    for (int run = 0; run < kMostStepsInOneTick && tick_ >= state.wake_tick && !event; ++run) {
        if (!RunActorScriptStep(state, StepOf(actor, state.step), event)) break;
    }
    return event;
}

SceneScript::TickResult SceneScript::StepAnimationActors() {
    bool running = false;
    for (int i = 0; i < kActorCount; ++i) {
        if (!actors_[i].TakesPart() || OpcodeOf(i, actors_[i].step) == StepOpcode::kEnd) continue;
        running = true;
        // Actors before this one are visited again on the next call, but those asleep have wake
        // ticks beyond the clock and do not move twice.
        if (const std::optional<SceneEvent> event = RunDueSteps(i)) return {.event = event};
    }
    // Taken before the clock moves, so frames fall on ticks 0, 3, 6 and so on.
    const bool frame_due = tick_ % kTicksPerFrame == 0;
    if (running) tick_ = WrapU16(tick_ + 1);
    return {.event = std::nullopt, .frame_due = frame_due, .ended = !running};
}

void SceneScript::Restart() {
    tick_ = 0;
    for (Actor& actor : actors_) {
        actor.step = 0;
        actor.wake_tick = 0;
    }
}

}  // namespace tessaral
