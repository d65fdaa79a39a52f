/*
 * Prepares a battle over Luoyang for tests that look at the real windows. The constructor builds
 * the windows and fills the battle records, AddUnit enlists officers, and OpenScreen puts them on
 * the grid and shows the map. Units should therefore be added before OpenScreen is called, since
 * AddUnit only records a position.
 */
#include "tests/support/battle/battle_screen_test.h"

#include <stdexcept>

#include "battle/flow/set_up.h"
#include "battle/view/battle_screen.h"
#include "battle/view/info_bar.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/world/cities.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {

// The records are reset before anything is written to them. The sides get their forces from the
// present owners of Luoyang and Yecheng, and the loop relies on these forces being set.
BattleScreenTest::BattleScreenTest(Point surface) : MapScreenTest(surface), field(LoadBattlefield(cities::kLuoyang)) {
    BuildBattleWindows();
    ResetBattleRecords();
    SetQuietBattle(false);
    SetBattleCity(cities::kLuoyang);
    SetBattleDefender(GetCityOwner(cities::kLuoyang));
    SetBattleAttacker(GetCityOwner(cities::kYecheng));
    SetSideForce(Side::kDefender, BattleDefender());
    SetSideForce(Side::kAttacker, BattleAttacker());
    for (const Side side : ListExistingSides()) {
        SetForcePlayer(GetSideForce(side));
        SetSideProvisions(side, 10000);
    }
}

BattleScreenTest::~BattleScreenTest() { DestroyBattleWindows(); }

// Takes the first vassal who has no unit yet, so repeated calls give different officers. He leaves
// his city before he joins the battle, and he uses the last of the formations he knows.
OfficerId BattleScreenTest::AddUnit(Side side, Cell cell, int soldiers) {
    for (const OfficerId officer : CollectForceOfficers(OfficerFilter::kVassals, GetSideForce(side))) {
        if (HasBattleUnit(officer)) continue;
        UnlinkOfficerFromCity(GetOfficerCity(officer), officer);
        SetOfficerSoldiers(officer, soldiers);
        SetOfficerFormation(officer, ListKnownFormations(officer).back());
        AddBattleUnit(officer, side, 0, 0);
        SetUnitPosition(officer, cell);
        return officer;
    }
    // Reached only when every vassal of the force already has a unit, or when it has none.
    throw std::runtime_error("the side has no more officers");
}

void BattleScreenTest::OpenScreen() {
    SetUpBattle(field);
    SetWeather(Weather::kClear);
    for (const OfficerId unit : ListUnitsOnMap(Side::kDefender, Relation::kEveryone)) PutUnitOnGrid(unit);
    BattleScreen().OpenBattleScreen(field.tiles, MusicPiece::kVictory);
}

platform::Point BattleScreenTest::MiddleOf(Cell cell) const {
    const Point middle = map.CellScreenRect(cell).Position() + kCellSize / 2;
    return {middle.x, middle.y};
}

// Keeps a copy of the pixels, draws the info bar and the map again, and compares. The surface is
// left freshly drawn, so a second call cannot find the same stale spot.
testing::AssertionResult BattleScreenTest::IsScreenUpToDate() {
    const Bytes shown = ScreenPixels();
    DrawInfoBar();
    map.Redraw();
    const Bytes fresh = ScreenPixels();
    // The first differing byte gives the place, one byte to a pixel. On a surface 640 across,
    // index 1290 is reported as 10, 2.
    const auto index = std::mismatch(shown.begin(), shown.end(), fresh.begin()).first - shown.begin();
    if (index == std::ssize(shown)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "stale at " << index % GetSurfaceSize().x << ", "
                                       << index / GetSurfaceSize().x;
}

}  // namespace tessaral
