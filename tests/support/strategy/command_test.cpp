/*
 * Puts a small world under the main screen and runs one command at a time against the script
 * written beforehand.
 */
#include "tests/support/strategy/command_test.h"

#include "core/world/cast.h"
#include "framework/views/view_list.h"
#include "strategy/turns/command_dispatch.h"
#include "ui/main_screen/main_screen.h"

namespace tessaral {

// The base class has already loaded a scenario, which `world` replaces. The new force's id is not
// taken from the call: as the first one added, it is expected to be `force`.
CommandTest::CommandTest() {
    world.AddPlayerForce({1, 2, 3}, {.name = "劉備"_big5, .charm = 100});
    ruler = GetForceRuler(force);
    SetOfficerDuty(ruler, Duty::kNone);
    adviser = world.AddOfficer(capital, {.name = "諸葛亮"_big5,
                                         .intelligence = 100,
                                         .loyalty = 100,
                                         .duties = Duty::kNone,
                                         .portrait = cast::kZhugeLiang});
    SetForceAdvisor(force, adviser);
}

bool CommandTest::Give(CommandGroup group, int item) {
    ShowCommandPanel();
    const bool result = DispatchMainCommand({group, item});
    EXPECT_TRUE(input.IsScriptDone());
    HideCommandPanel();
    EXPECT_TRUE(GetShownViews().empty());
    return result;
}

}  // namespace tessaral
