/*
 * Plays whole months through the real screen with scripted input. Each test queues its keys and
 * clicks before calling PlayMonth, which uses them up in order, so the script itself states which
 * force must act and when.
 */
#include "strategy/turns/month.h"

#include "core/records/turn.h"
#include "core/rules/territory.h"
#include "framework/text/big5.h"
#include "tests/support/core/test_world.h"
#include "tests/support/ui/screen_test.h"
#include "ui/main_screen/command_groups.h"

namespace tessaral {
namespace {

class Month : public ScreenTest {
protected:
    // The check runs when the script reaches it, long after this call has returned, so force is
    // captured by value.
    void RestAs(ForceId force) {
        input.Then([force] { EXPECT_EQ(CurrentForce(), force); });
        ClickInWindow(GetCommandGroupLook(CommandGroup::kRest).position + Point{12, 12});
        ClickButton("可"_big5);
    }
    void HearNewYearAddress() { input.Type(" "); }

    TestWorld world;
    const ForceId first = world.AddPlayerForce({1});
    const ForceId second = world.AddPlayerForce({2});
};

TEST_F(Month, ALoadedMonthResumesWithoutGreetingAtTheFirstForceThatCanAct) {
    Game().state.turn_order = {first, ForceId{9}, second, first};
    // Counts from zero, so play resumes at force 9, which does not exist and is skipped.
    SetTurnIndex(1);
    SetOptionFlag(Option::kResumeMonth);
    RestAs(second);
    HearNewYearAddress();
    RestAs(first);
    PlayMonth();
    EXPECT_TRUE(input.IsScriptDone());
    EXPECT_EQ(host.audio.effects.size(), 1);
    EXPECT_FALSE(TestOptionFlag(Option::kResumeMonth));
    EXPECT_EQ(CurrentForce(), kNoForce);
}

TEST_F(Month, EndsWithTheTurnThatUnifiesTheCountry) {
    Game().state.turn_order = {first, first};
    // Past the end of the order, yet the new month starts again from the top.
    SetTurnIndex(2);
    HearNewYearAddress();
    input.Then([&] {
        for (const CityId city : AllCities()) TransferCity(city, first);
    });
    // The order holds a second turn for this force, but no input is queued for it: the month has
    // to end here.
    RestAs(first);
    PlayMonth();
    EXPECT_TRUE(TestStateFlag(StateFlag::kUnified));
}

}  // namespace
}  // namespace tessaral
