/*
 * Plays the officer editor from the player's side, with clicks at fixed places in its windows, and
 * then reads the saved file back to see what was kept. The helpers only queue steps;
 * RunOfficerEditor carries them out, so a script must be complete, including the way out, before
 * that call.
 */
#include "calendar/editor/officer_editor.h"

#include <filesystem>

#include "calendar/editor/registered_officers.h"
#include "core/files/scenarios.h"
#include "core/records/officer.h"
#include "framework/text/big5.h"
#include "platform/game_folder.h"
#include "tests/support/ui/screen_test.h"

namespace tessaral {
namespace {

class OfficerEditorTest : public ScreenTest {
protected:
    void Look(const std::string& name) {
        input.Then([this, name] { SaveFrame("editor_" + name); });
    }

    /// Names him with two characters from `cell` on, and goes as far as the questions about his family.
    void BeginOfficer(int cell, int age, std::string_view sex) {
        ClickButton("新登錄"_big5);
        ClickInWindow({100, 325});
        // The characters stand 24 pixels apart and the faces below 72. Cell 2 clicks at 428 and
        // 452 for the name and at 180 for the face, so officers begun from cells 0 and 2 share
        // neither.
        ClickInWindow({380 + 24 * cell, 100});
        ClickInWindow({404 + 24 * cell, 100});
        Look("name");
        ClickInWindow({520, 34});
        EnterNumber(age);
        ClickButton(sex);
        Look("faces");
        ClickInWindow({36 + 72 * cell, 70});
    }

    void AcceptOfficer() {
        ClickInWindow({376, 64});
        Look("registration");
        ClickInWindow({350, 18});
        ClickButton("可"_big5);
    }
};

TEST_F(OfficerEditorTest, AParentAndAChildAreStillThereAfterARestart) {
    PaintBackdrop();
    const Bytes before = ScreenPixels();
    Look("menu");
    BeginOfficer(0, 40, "男"_big5);
    AcceptOfficer();
    BeginOfficer(2, 18, "男"_big5);
    // The officer of 40 is old enough to be the father of one of 18, so this time a question about
    // parents comes first.
    ClickButton("可"_big5);
    Look("parents");
    ClickInWindow({40, 114});
    AcceptOfficer();
    RightClick();
    ClickButton("可"_big5);
    ClickButton("確認"_big5);
    RunOfficerEditor();
    EXPECT_EQ(ScreenPixels(), before);

    // Emptying the game makes sure that the officers below come from the file.
    ReplaceGame({});
    ASSERT_TRUE(LoadRegisteredOfficers().ok());
    const OfficerList officers = ListRegisteredOfficers();
    ASSERT_EQ(officers.size(), 2U);
    EXPECT_EQ(GetRegisteredAge(officers[0]), 40);
    EXPECT_EQ(GetOfficerName(officers[1]).size(), 4U);
    EXPECT_EQ(GetOfficerRelative(officers[1]), GetOfficerPortrait(officers[0]));
    EXPECT_EQ(ListClanMembers(GetOfficerClan(officers[0])), officers);
}

TEST_F(OfficerEditorTest, AFailedSaveKeepsTheWorkAndAsksAgain) {
    const std::string file = platform::GamePath("NBDATA.JX");
    BeginOfficer(0, 30, "女"_big5);
    AcceptOfficer();
    input.Then([&] {
        // A directory in the place of the file makes the save fail.
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
    });
    ClickButton("選單"_big5);
    ClickButton("可"_big5);
    // With the directory gone, the second attempt can write the file.
    input.Then([&] { std::filesystem::remove(file); });
    ClickButton("選單"_big5);
    ClickButton("可"_big5);
    ClickButton("確認"_big5);
    RunOfficerEditor();

    ASSERT_TRUE(LoadRegisteredOfficers().ok());
    EXPECT_TRUE(IsOfficerFemale(kFirstRegisteredOfficer));
}

}  // namespace
}  // namespace tessaral
