// The fixture for tests that poll, wait, show or sound: a fresh headless host, a cleared surface and the sound device
// open. Like every test, it begins as a freshly started program (see tests/support/main.cpp). Write the player's part
// first, then call the code:
//
//     input.Click({100, 40}).Then([&] { SaveFrame("after_click"); }).RightClick({0, 0});
//     EXPECT_EQ(RunSomeDialog(), kCancelled);
//
// A wait that the script cannot end throws platform::HangError, which fails the test.
#pragma once

#include <gtest/gtest.h>

#include "platform/headless/headless_host.h"
#include "platform/headless/temporary_folder.h"

namespace tessaral {

class HeadlessTest : public testing::Test {
protected:
    /// The game folder is a temporary one of the test's own, and empty.
    explicit HeadlessTest(platform::Size screen = platform::HeadlessOptions{}.screen);
    ~HeadlessTest() override;

    /// Fills the test's game folder with the built game's files. What the test writes there leaves them as they are.
    void UseBuiltGame();

    /// Writes NAME.png into the folder that the environment variable TESSARAL_FRAMES names, if there is one.
    void SaveFrame(const std::string& name) const;

    /// The virtual time that passed while the action ran.
    platform::Time TimeOf(const std::function<void()>& action);

    const platform::TemporaryFolder game_folder;
    platform::HeadlessHost host;
    platform::ScriptedInput& input = host.input;
};

}  // namespace tessaral
