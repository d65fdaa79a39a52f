/*
 * Compares whole screens of pixels to check what the quick battle's window paints and what it
 * leaves behind. The fixture gives both sides units without cells. Each test takes one picture,
 * changes or closes something, and compares it with a second picture that must be identical.
 */
#include "battle/view/quick_battle_window.h"

#include "battle/quick/quick_battle.h"
#include "tests/support/battle/battle_screen_test.h"
#include "ui/windows/window.h"

namespace tessaral {
namespace {

class QuickBattleWindowTest : public BattleScreenTest {
protected:
    QuickBattleWindowTest() {
        SetQuietBattle(true);
        for (int count = 0; count < 3; ++count) AddUnit(Side::kDefender, kNoCell);
        for (int count = 0; count < 5; ++count) AddUnit(Side::kAttacker, kNoCell);
    }

    static Bytes FreshWindowPixels() {
        const auto window = OpenQuickBattleWindow();
        window->Redraw();
        return ScreenPixels();
    }
};

TEST_F(QuickBattleWindowTest, ChangedLinesLeaveNoTraceOfTheOldOnes) {
    auto window = OpenQuickBattleWindow();
    window->Redraw();
    const OfficerList defenders = GetSideUnits(Side::kDefender);
    RemoveFromSideUnits(Side::kDefender, defenders.front());
    TakeSoldierLoss(defenders.back(), 11111);
    window->Redraw();
    SaveFrame("quick_battle");

    const Bytes updated = ScreenPixels();
    // The first window has to be gone before the fresh one opens, so that both pictures show a
    // single window over the same map.
    window.reset();
    EXPECT_TRUE(updated == FreshWindowPixels());
}

TEST_F(QuickBattleWindowTest, BeforeItsFirstLinesItIsADialogWindowOfTheUsualFrame) {
    Bytes quick;
    Rect place;
    {
        const auto window = OpenQuickBattleWindow();
        place = FrontWindow().ScreenRect();
        quick = ScreenPixels();
    }
    // The quick window closed with the block above, so this plain dialog is drawn over the bare
    // map in the same rectangle.
    const StandardWindow dialog(place);
    EXPECT_TRUE(ScreenPixels() == quick);
}

TEST_F(QuickBattleWindowTest, TheMapIsAsItWasAfterTheBattle) {
    const Bytes before = ScreenPixels();
    RunQuickBattle();
    EXPECT_TRUE(GetWinningCamp());
    EXPECT_TRUE(ScreenPixels() == before);
}

}  // namespace
}  // namespace tessaral
