// The fixture for tests of the player's commands, on the main screen of a little world. Write his part, then give the
// command:
//
//     ClickRow(0);
//     ClickOk();
//     EXPECT_TRUE(Give(CommandGroup::kDevelop));
#pragma once

#include "framework/text/big5.h"
#include "tests/support/core/test_world.h"
#include "tests/support/ui/map_screen_test.h"
#include "ui/main_screen/main_command.h"

namespace tessaral {

/// The player's `force` holds cities 1, 2 and 3. His ruler and a wise adviser are in the first, and hold no duties.
class CommandTest : public MapScreenTest {
protected:
    CommandTest();

    /// The dispatcher's result. Fails the test unless the script is used up and the command has closed its windows.
    bool Give(CommandGroup group, int item = 0);

    void Acknowledge() { ClickButton("確認"_big5); }

    TestWorld world;
    const CityId capital{1};
    OfficerId ruler;
    OfficerId adviser;
};

}  // namespace tessaral
