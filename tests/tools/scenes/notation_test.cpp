/*
 * Reads scenes in their written notation, assembles them into scripts and plays them. One test
 * steps a script tick by tick beside the choreography it came from and expects the same positions
 * and frames. The others pass faulty scenes through reading, assembling and rehearsing, and look
 * at the first fault told. The rehearsal also holds a scene against a contract, which lists the
 * events that its caller expects.
 */
#include "tools/data/scenes/notation.h"

#include <gtest/gtest.h>

#include "tests/support/built_game.h"
#include "tools/data/scenes/assembler.h"
#include "tools/data/scenes/rehearsal.h"

namespace tessaral::tools {
namespace {

const std::string kOpening = "scene 12 stage hut sprites 3\nactor host officer, at 96 146\n";

// The repertoire is read once and shared by the tests. Text with several scenes yields the first.
Choreography Read(const std::string& text) {
    static const Repertoire repertoire(Field::ReadFile(DataSourceFolder() + "/scenes/cells.toml"));
    return ReadScenes("test.scene", text, repertoire).at(0);
}

// The fault may come from any of the three stages. The default contract expects no events, so a
// scene that has one needs a contract of its own.
std::string FaultOf(const std::string& text, const SceneContract& contract = {Scene::kRecruitAccepted}) {
    try {
        const Choreography scene = Read(text);
        Rehearse(AssembleScene(scene), contract, scene.place);
    } catch (const DataError& error) {
        return error.what();
    }
    return "none";
}

TEST(SceneNotation, TheScriptsReplayTheChoreographyThroughLoopsLongHoldsAndJumps) {
    const Choreography scene = Read(kOpening + R"(actor guest official
        host cheer 40, stand 70; guest at 240 100, walk to 8 160, away
        event 1
        host run to 200 100;
            guest at 16 16, left, laugh
        from event 1
        host wait 2)");
    // The last part starts again from event 1, when the host still stood at his opening place, 96
    // 146, which the shots hold as 80 98. The run to 200 100 must leave no trace.
    EXPECT_EQ(scene.tracks[0].shots.back().position, (Point{80, 98}));

    SceneScript script(AssembleScene(scene));
    for (std::size_t tick = 0; tick < scene.tracks[0].shots.size() * kTicksPerBeat; ++tick) {
        SceneScript::TickResult result = script.StepAnimationActors();
        // Cheering for 40 beats and standing for 70 puts the event at beat 110.
        ASSERT_EQ(result.event.has_value(), tick == 110 * kTicksPerBeat);
        // The step that reports the event does not count as a tick, so another one is needed
        // before the actors match the shot.
        if (result.event) result = script.StepAnimationActors();
        ASSERT_FALSE(result.ended);
        for (std::size_t i = 0; i < scene.tracks.size(); ++i) {
            const Actor& actor = script.Actors()[i];
            // A shot lasts a whole beat, so it is compared once for each tick of that beat.
            ASSERT_EQ((Shot{actor.position, {actor.sprite_set, actor.frame}}),
                      scene.tracks[i].shots[tick / kTicksPerBeat]);
        }
    }
}

TEST(SceneNotation, FaultsAreToldWithTheirLine) {
    std::string restless;
    // No two bows last equally long, so the sixty lines hold no repetition that could be written
    // as a loop.
    for (int beats = 1; beats <= 60; ++beats) restless += "host bow " + std::to_string(beats) + ", stand 1\n";
    const std::pair<std::string, std::string> cases[] = {
        {"host bow 2", "none"},
        {"guest bow 2", ":3: error: there is no actor 'guest'"},
        {"host dig 2", ":3: error: sprite group 3 has no pose"},
        {"host raise 2", ":3: error: sprite group 3 has no pose"},  // Only a warrior has it.
        {"host walk to 100 146", "multiple of 8"},
        {"from event 4", "no event 4"},
        {"host bow 2;", "unfinished"},
        {"host bow 2\nevent 7", ":1: error: the events are 7, not none"},
        {restless, "there is room for 200"},
    };
    for (const auto& [lines, fault] : cases) {
        const std::string told = FaultOf(kOpening + lines);
        EXPECT_NE(told.find(fault), std::string::npos) << told;
    }
}

TEST(SceneNotation, TheRehearsalTriesWhatCallersDoToTheCast) {
    // The host is the sole actor, number 0. Naming him in the contract's first list or in its
    // second brings different faults, while number 1 is missing from the cast.
    const std::string scene = "scene 12 stage hut sprites 3\nactor host warrior\nhost raise 2\nevent 1";
    const std::vector<SceneEvent> events{SceneEvent{1}};
    EXPECT_EQ(FaultOf(scene, {Scene::kRecruitAccepted, {}, {}, events}), "none");
    EXPECT_NE(FaultOf(scene, {Scene::kRecruitAccepted, {0}, {}, events}).find("not loaded"), std::string::npos);
    EXPECT_NE(FaultOf(scene, {Scene::kRecruitAccepted, {}, {0}, events}).find("events are none"), std::string::npos);
    EXPECT_NE(FaultOf(scene, {Scene::kRecruitAccepted, {1}, {}, events}).find("missing"), std::string::npos);
}

}  // namespace
}  // namespace tessaral::tools
