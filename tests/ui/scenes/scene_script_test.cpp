/*
 * Tests the interpreter that moves a scene's actors through their scripted steps, one tick at a
 * time. Scenes are built in memory from short step lists, ticked until they end or a limit is
 * reached, and then the actors' positions, frames and events are examined. Damaged and random data
 * must still let each tick return. The remaining tests cover the stage parts that hide actors and
 * the numbering of sprite cells.
 */
#include "ui/scenes/scene_script.h"

#include <gtest/gtest.h>

#include <random>

#include "ui/scenes/sprite_sets.h"
#include "ui/scenes/stages.h"

namespace tessaral {
namespace {

using Script = std::vector<std::array<std::uint8_t, kStepSize>>;

/// The actors start at (0, 0).
SceneScript SceneOf(const std::vector<Script>& scripts) {
    ByteWriter writer;
    for (const int word : {0, 0, 1}) writer.WriteU16(word);
    // Zeros fill the rest of the header and all actor records, which puts the scripts at the
    // offset where the steps begin.
    writer.Fill(kSceneHeaderSize + kActorCount * kActorRecordSize - writer.Size());
    for (const Script& script : scripts) {
        for (const auto& step : script) writer.WriteBytes(step);
        // Each script is padded to its full number of steps so that the next actor's begins at the
        // right place. A script must not be longer than kStepsPerActor, or the unsigned difference
        // would wrap.
        writer.Fill((kStepsPerActor - script.size()) * kStepSize);
    }
    return SceneScript(writer.Data());
}

// The tick that reports the end is not counted, so a scene that ends at once gives 0. A result
// equal to the limit means that the end was not reached.
int TicksToTheEnd(SceneScript& scene, int limit = 1000) {
    int ticks = 0;
    while (ticks < limit && !scene.StepAnimationActors().ended) ++ticks;
    return ticks;
}

TEST(SceneScript, ASceneWithoutActorsEndsAtOnceOnTheFirstStage) {
    // Six bytes hold no actor records or steps at all.
    SceneScript scene(Bytes{7, 0, 3, 0, 0, 0});
    EXPECT_EQ(scene.StageNumber(), 0);
    const SceneScript::TickResult tick = scene.StepAnimationActors();
    EXPECT_TRUE(tick.ended && tick.frame_due);
}

TEST(SceneScript, ALoopRunsItsCount) {
    // Offsets are stored with 128 added: 130 is 2 to the right and 127 is 1 up. Three rounds of
    // the two moves give (6, -3) and take six frames' worth of ticks.
    SceneScript scene = SceneOf({{{8, 3, 0}, {3, 130, 128, 1, 0}, {3, 128, 127, 2, 5}, {9}}});
    EXPECT_EQ(TicksToTheEnd(scene), 6 * kTicksPerFrame + 1);
    EXPECT_EQ(scene.Actors()[0].position, (Point{6, -3}));
    EXPECT_EQ(scene.Actors()[0].frame, 5);
}

TEST(SceneScript, AStartStepWaitsOffTheStage) {
    SceneScript scene = SceneOf({{{1, 5, 20, 0}, {3, 136, 128, 0, 0}, {7}}});
    EXPECT_EQ(TicksToTheEnd(scene), 26);
    // The start step puts the actor at (-32, -48), a figure's size off the stage. The move of 136
    // - 128 = 8 then brings x to -24.
    EXPECT_EQ(scene.Actors()[0].position, (Point{-24, -48}));
}

TEST(SceneScript, EventsOfOneTickComeOneByOneAndAgainAfterARestart) {
    SceneScript scene = SceneOf({{{6, 4}}, {{6, 9}}, {{6, 0}, {7}}});
    // A hidden actor's event is left out, so 9 does not appear. The look is set once, before the
    // rounds, and so has to survive Restart.
    scene.Actors()[1].look = ActorLook::kHidden;
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(scene.StepAnimationActors().event, SceneEvent{4});
        // Actors 0 and 2 raise their events in the same tick, but a result carries one event, so
        // the second comes with the next call. Event 0 counts as an event and not as none.
        EXPECT_EQ(scene.StepAnimationActors().event, SceneEvent{0});
        EXPECT_TRUE(scene.StepAnimationActors().frame_due);
        EXPECT_TRUE(scene.StepAnimationActors().ended);
        scene.Restart();
    }
}

TEST(SceneScript, LowerFiguresComeLastAndEqualOnesKeepTheirOrder) {
    SceneScript scene = SceneOf({{{4, 1, 0, 9, 0}}, {{4, 2, 0, 5, 0}}, {}, {{4, 3, 0, 9, 0}}});
    scene.StepAnimationActors();
    std::vector<int> columns;
    for (const Actor& actor : scene.ActorsByDepth()) columns.push_back(actor.position.x);
    // Sorted by y, the actor at 5 comes before the two at 9, which keep their script order. The
    // third actor has an empty script and is not listed.
    EXPECT_EQ(columns, (std::vector{2, 1, 3}));
}

TEST(SceneScript, DamagedScriptsNeverHoldUpATick) {
    SceneScript stopped = SceneOf({{{2}}});
    // This scene never ends, yet every one of the 50 calls returns.
    EXPECT_EQ(TicksToTheEnd(stopped, 50), 50);
    SceneScript spinning = SceneOf({{{7}, {1, 0, 0, 0}}});
    EXPECT_EQ(TicksToTheEnd(spinning, 1), 1);

    // A fixed seed gives the same entries on every run. Bytes from 0 to 10 make the values used as
    // step codes in this file frequent, and lengths from 0 to 2999 include cut-off data.
    std::mt19937 random(1);
    for (int round = 0; round < 20; ++round) {
        Bytes entry(random() % 3000);
        for (std::uint8_t& byte : entry) byte = static_cast<std::uint8_t>(random() % 11);
        SceneScript scene(entry);
        // Whatever the data says, the stage number must stay usable as an index into kStages.
        EXPECT_LT(scene.StageNumber(), std::ssize(kStages));
        TicksToTheEnd(scene, 5);
    }
}

TEST(SceneStages, AnOccluderCoversWhoeverStandsBehindItsLine) {
    const Occluder& well = kStages[0].occluders[0];  // From (96, 118) to (136, 138).
    // At x = 116, halfway along, the line is at y = 128. Feet at 80 + 48 = 128 are still behind
    // it, one pixel lower is in front, and x = 137 is past the line's end.
    EXPECT_TRUE(well.IsInFrontOf({116, 80, 32, 48}));
    EXPECT_FALSE(well.IsInFrontOf({116, 81, 32, 48}));
    EXPECT_FALSE(well.IsInFrontOf({137, 60, 32, 48}));
    EXPECT_TRUE(kStages[1].occluders[0].IsInFrontOf({0, 200, 32, 48}));
}

TEST(SpriteSets, CellsAreNumberedBySetAndThenByLook) {
    EXPECT_EQ(AllSpriteCells().size(), 180U);
    EXPECT_EQ(FindCellNumber({1, 0}), 10);
    // The last of the 180 cells. Look 9 of set 1, below, does not exist and must not run on into
    // the next set's numbers.
    EXPECT_EQ(FindCellNumber({65, 7}), 179);
    EXPECT_EQ(FindCellNumber({1, 9}), std::nullopt);
}

}  // namespace
}  // namespace tessaral
