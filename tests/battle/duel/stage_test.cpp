#include "battle/duel/stage.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaral {
namespace {

/// Writes down who moved where, and each wait.
class Log : public DuelDisplay {
public:
    explicit Log(const DuelState& duel) : duel_(duel) {}

    void RedrawArena(int /*old_x*/, int new_x) override {
        text += new_x == duel_.first.x ? "1" : "0";
        text += " ";
    }
    void WaitSteps(int steps) override { text += "w" + std::to_string(steps) + " "; }

    std::string text;

private:
    const DuelState& duel_;
};

TEST(DuelStageTest, TheAcceptersScriptSetsThePaceAndTheLastPoseIsHeld) {
    constexpr DuelStep kTwoSteps[] = {{DuelPose::kGuard}, {DuelPose::kPoised}};
    DuelState duel;
    duel.first.x = 10;
    duel.second.x = 300;
    Log log(duel);
    DuelStage stage(duel, log);
    stage.step_delay = 3;

    // He who accepted moves first in each step; a pause draws nothing but is waited for.
    stage.PlayScriptsFor(duel.first, duel_script::kApproachWalk, duel_script::kIdle);
    EXPECT_EQ(log.text, "1 w3 1 w3 1 w3 1 w3 w3 ");

    log.text.clear();
    stage.PlayScriptsFor(duel.first, duel_script::kApproachWalk, kTwoSteps);
    EXPECT_EQ(log.text, "0 1 w3 0 1 w3 w3 ");
}

}  // namespace
}  // namespace tessaral
