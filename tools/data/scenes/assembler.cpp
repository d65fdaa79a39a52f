/*
 * Turns the shots of each actor into a fixed block of steps. WriteSteps shortens runs of equal
 * shots to holds and writes movement as distances, FoldIntoLoops then folds repeated runs of
 * steps, and AssembleScene lays the header, the actor records and the step blocks one after
 * another. Distances are what makes folding pay, since a walk with an even stride gives the same
 * steps again and again. A track must have at least one shot, because its first shot fills the
 * actor's record.
 */
#include "tools/data/scenes/assembler.h"

#include <algorithm>
#include <cstdlib>

#include "framework/base/arithmetic.h"

namespace tessaral::tools {
namespace {

using Step = std::array<std::uint8_t, kStepSize>;
using Steps = std::vector<Step>;
using Events = std::map<std::size_t, std::vector<int>>;

// The ticks of a hold are written as a single byte, which limits the beats that one step can
// cover.
constexpr std::size_t kLongestHold = kMaxU8 / kTicksPerBeat;
constexpr std::size_t kLongestLoopBody = 16;
// The kLoop and kEndLoop steps that every fold adds.
constexpr std::size_t kStepsAroundLoop = 2;
constexpr int kBitsPerByte = 8;

Step MakeStep(StepOpcode opcode, int a = 0, int b = 0, int c = 0, int d = 0) {
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    return {static_cast<std::uint8_t>(opcode), byte(a), byte(b), byte(c), byte(d)};
}

// Each number takes two bytes, the low one first, and a negative one is in two's complement: -64
// becomes 0xC0, 0xFF.
Step MakeWordStep(StepOpcode opcode, int a, int b = 0) {
    return MakeStep(opcode, a, a >> kBitsPerByte, b, b >> kBitsPerByte);
}

/// For how many beats one step can hold the shot.
std::size_t HoldAt(const std::vector<Shot>& shots, std::size_t beat, const Events& events) {
    std::size_t hold = 1;
    // An event cuts the hold short, because WriteSteps emits events only between holds. Six equal
    // shots with an event before beat 4 are held for at most 4 beats, and the rest after the
    // event.
    while (hold < kLongestHold && beat + hold < shots.size() && shots[beat + hold] == shots[beat] &&
           !events.contains(beat + hold)) {
        ++hold;
    }
    return hold;
}

Steps WriteSteps(const std::vector<Shot>& shots, const Events& events) {
    Point position = shots.front().position;
    Steps steps{MakeWordStep(StepOpcode::kPlace, position.x, position.y)};
    const auto emit_events = [&](std::size_t beat) {
        if (!events.contains(beat)) return;
        for (const int code : events.at(beat)) steps.push_back(MakeStep(StepOpcode::kEvent, code));
    };

    int delay = 0;
    for (std::size_t beat = 0; beat < shots.size();) {
        emit_events(beat);
        const Shot& shot = shots[beat];
        Point move = shot.position - std::exchange(position, shot.position);
        // A distance is stored with kMoveBias added, so that it fits an unsigned byte. A longer
        // one becomes a new placing, and the move that follows only shows the picture.
        if (std::max(std::abs(move.x), std::abs(move.y)) >= kMoveBias) {
            steps.push_back(MakeWordStep(StepOpcode::kPlace, position.x, position.y));
            move = {};
        }
        const std::size_t hold = HoldAt(shots, beat, events);
        const int ticks = static_cast<int>(hold) * kTicksPerBeat;
        // A delay is written only when it differs from the last one. No hold takes 0 ticks, so the
        // first hold always writes its own.
        if (std::exchange(delay, ticks) != ticks) steps.push_back(MakeStep(StepOpcode::kDelay, ticks));
        steps.push_back(
            MakeStep(StepOpcode::kMove, move.x + kMoveBias, move.y + kMoveBias, shot.picture.set, shot.picture.frame));
        beat += hold;
    }
    emit_events(shots.size());
    // An actor whose next step is the end no longer keeps the scene going, even in the middle of his last hold.
    steps.push_back(MakeStep(StepOpcode::kNothing));
    steps.push_back(MakeStep(StepOpcode::kEnd));
    return steps;
}

/// How often the first `length` steps come in a row.
std::size_t CountRounds(std::span<const Step> steps, std::size_t length) {
    // Compares the steps with themselves shifted by `length`. For A B A B A and length 2, three
    // steps agree, 3 / 2 gives one further round, and the result is 2. `length` may not exceed the
    // number of steps.
    const auto rest = steps.subspan(length);
    return 1 + (std::mismatch(rest.begin(), rest.end(), steps.begin()).first - rest.begin()) / length;
}

Steps FoldIntoLoops(std::span<const Step> steps) {
    Steps folded;
    while (!steps.empty()) {
        std::size_t body = 1;
        std::size_t rounds = 1;
        // A fold must spare more steps than the loop itself adds. A B A B A B spares 4 with the
        // body A B and shrinks from 6 steps to 4; where two bodies spare the same, the shorter
        // stays.
        std::size_t most_spared = kStepsAroundLoop;
        for (std::size_t length = 1; length <= std::min(kLongestLoopBody, steps.size()); ++length) {
            const std::size_t count = CountRounds(steps, length);
            if ((count - 1) * length <= most_spared) continue;
            most_spared = (count - 1) * length;
            body = length;
            rounds = count;
        }
        if (rounds > 1) folded.push_back(MakeWordStep(StepOpcode::kLoop, static_cast<int>(rounds)));
        for (const Step& step : steps.first(body)) folded.push_back(step);
        if (rounds > 1) folded.push_back(MakeStep(StepOpcode::kEndLoop));
        steps = steps.subspan(body * rounds);
    }
    return folded;
}

// `size` must have room for all the words at two bytes each; the remainder is padding.
void WriteRecord(ByteWriter& writer, std::initializer_list<int> words, std::size_t size) {
    for (const int word : words) writer.WriteU16(word);
    writer.Fill(size - words.size() * sizeof(std::uint16_t));
}

void WriteActor(ByteWriter& writer, const Shot& first, int look) {
    const Actor fresh;
    WriteRecord(writer,
                {first.position.x, first.position.y, look, fresh.delay, fresh.step, fresh.wake_tick, fresh.loop_start,
                 fresh.loop_count, first.picture.set, first.picture.frame},
                kActorRecordSize);
}

}  // namespace

Bytes AssembleScene(const Choreography& scene) {
    ByteWriter writer;
    WriteRecord(writer, {scene.stage, scene.sprite_group, 1}, kSceneHeaderSize);
    for (const Track& track : scene.tracks) WriteActor(writer, track.shots.front(), track.look);
    // There are kActorCount records however few tracks the scene has, so that the steps begin at
    // the same offset in every entry.
    for (std::size_t i = scene.tracks.size(); i < kActorCount; ++i) WriteActor(writer, {Actor().position, {}}, 0);

    for (std::size_t i = 0; i < scene.tracks.size(); ++i) {
        const Steps steps = FoldIntoLoops(WriteSteps(scene.tracks[i].shots, i == 0 ? scene.events : Events{}));
        if (steps.size() > kStepsPerActor) {
            throw DataError(scene.place, "actor " + std::to_string(i) + " needs " + std::to_string(steps.size()) +
                                             " steps, and there is room for " + std::to_string(kStepsPerActor));
        }
        for (const Step& step : steps) writer.WriteBytes(step);
        writer.Fill((kStepsPerActor - steps.size()) * kStepSize);
    }
    return writer.Take();
}

Bytes EmptyScene() { return Bytes(kSceneHeaderSize); }

}  // namespace tessaral::tools
