// The fixture for battles on the screen: two players of the first scenario at war over Luoyang, with the real pictures
// and windows, and no units yet.
#pragma once

#include "battle/presenter/presenter.h"
#include "battle/view/battle_map_view.h"
#include "tests/support/battle/battle_test.h"
#include "tests/support/ui/map_screen_test.h"

namespace tessaral {

class BattleScreenTest : public MapScreenTest {
protected:
    explicit BattleScreenTest(Point surface = kUsualScreen);
    ~BattleScreenTest() override;

    /// One more of the side's officers, never its ruler. At `kNoCell` he is still to be deployed.
    OfficerId AddUnit(Side side, Cell cell, int soldiers = 12000);
    /// Shows the city's battlefield on a clear day, for tests that do not run a whole battle.
    void OpenScreen();

    void ClickCell(Cell cell) { steps.ClickCell(cell); }
    /// Where the cell is, or would be, on the surface.
    platform::Point MiddleOf(Cell cell) const;
    /// Whether drawing everything anew would change nothing.
    testing::AssertionResult IsScreenUpToDate();

    BattleMapView& map = GetBattleMapView();
    Battlefield field;
};

}  // namespace tessaral
