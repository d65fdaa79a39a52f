/*
 * Drives the window in which an officer's formation is chosen, and the one that shows the
 * formations of a force's units. Clicks are queued first, and the blocking call then works through
 * them, after which the officer's record tells what was kept. The fixture's officer is the ruler
 * of the player's force and is given one more known formation, the square one.
 */
#include "ui/dialogs/formation_dialog.h"

#include "tests/support/core/test_world.h"
#include "tests/support/ui/screen_test.h"

namespace tessaral {
namespace {

class FormationDialog : public ScreenTest {
protected:
    FormationDialog() { SetOfficerKnownFormation(officer, Formation::kSquare); }

    void ClickFormation(Formation formation) { ClickButton(GetFormationName(formation)); }
    void ClickOk() { ClickInWindow({244, 18}); }

    TestWorld world;
    const ForceId force = world.AddPlayerForce({1});
    const OfficerId officer = GetForceRuler(force);
};

TEST_F(FormationDialog, KeepsAKnownFormationUnlessCancelled) {
    ClickFormation(Formation::kSquare);
    input.Then([&] { SaveFrame("formation_dialog"); });
    RightClick();
    ChooseFormation(officer);
    // The right click drops the choice, so the formation he started with remains.
    EXPECT_EQ(GetOfficerFormation(officer), Formation::kBasket);

    ClickFormation(Formation::kSquare);
    ClickFormation(Formation::kNaval);
    // The naval formation is not known to him, so OK keeps the square one clicked before it.
    ClickOk();
    ChooseFormation(officer);
    EXPECT_EQ(GetOfficerFormation(officer), Formation::kSquare);

    ClickFormation(Formation::kBasket);
    // A click outside the window accepts the choice, unlike a right click.
    input.Click({1, 1});
    ChooseFormation(officer);
    EXPECT_EQ(GetOfficerFormation(officer), Formation::kBasket);
}

TEST_F(FormationDialog, OpensForAnOfficerWithoutFormation) {
    SetOfficerFormation(officer, Formation::kUnformed);
    ClickFormation(Formation::kSquare);
    ClickOk();
    ChooseFormation(officer);
    EXPECT_EQ(GetOfficerFormation(officer), Formation::kSquare);
}

TEST_F(FormationDialog, BrowsesEveryFormationAndReopensWhereItWasDragged) {
    Point dragged_to;
    for (int number = 1; number < kFormationCount; ++number) ClickFormation(static_cast<Formation>(number));
    ClickOk();
    DragInWindow({100, 12}, {20, 42});
    // The origin is read while the window is still open. The drag moves it by {-80, 30}, from
    // {160, 122} to {80, 152}.
    input.Then([&] { dragged_to = FrontWindow().Origin(); });
    RightClick();
    ShowUnitFormations(force);
    EXPECT_EQ(dragged_to, (Point{80, 152}));

    input.Then([&] { EXPECT_EQ(FrontWindow().Origin(), dragged_to); });
    RightClick();
    ShowUnitFormations(force);
}

}  // namespace
}  // namespace tessaral
