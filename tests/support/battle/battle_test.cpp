/*
 * Sets up a battle between two computer forces on a made-up plain, without a screen. The
 * constructor fills the battle records and runs SetUpBattle while there are still no units, so
 * Enlist has to put each later unit on the grid itself. AddUnit and AddRuler both end in Enlist.
 */
#include "tests/support/battle/battle_test.h"

#include "battle/flow/set_up.h"
#include "battle/rules/abilities.h"
#include "core/rules/rosters.h"
#include "core/script/format_message.h"

namespace tessaral {

Battlefield MakeTestBattlefield() {
    Battlefield field;
    field.terrain.Fill(Terrain::kPlain);
    for (const Cell cell : kAllCells)
        field.zones[cell] = cell.y < 3 ? kDefenderZone : cell.y >= kMapRows - 2 ? 0 : kNoZone;
    // Done after the loop, which has already given these cells the ordinary defenders' zone
    // because they lie in row 1.
    for (const Cell castle : {kWestCastle, kEastCastle}) {
        field.terrain[castle] = Terrain::kCastle;
        field.zones[castle] = kInnermostDefenderZone;
    }
    return field;
}

BattleTest::BattleTest() : defender(world.AddForce({2, 3})), attacker(world.AddForce({7, 4})) {
    UseBuiltGame();
    LoadResidentMessageSection();
    Battle() = {};
    SetQuietBattle(false);
    SetBattleCity(kBattleCity);
    SetBattleDefender(defender);
    SetBattleAttacker(attacker);
    SetSideForce(Side::kDefender, defender);
    SetSideForce(Side::kAttacker, attacker);
    for (const Camp camp : kBothCamps) SetSideProvisions(MainSide(camp), 10000);
    SetUpBattle(MakeTestBattlefield());
    // Set after SetUpBattle, so that these values stand whatever it chose. The coming weather and
    // wind are fixed as well as the present ones.
    Battle().next_weather = Battle().weather = Weather::kClear;
    Battle().next_wind = Battle().wind = Wind::kCalm;
}

// Answers left over mean that the battle took another course than the test describes.
BattleTest::~BattleTest() { EXPECT_FALSE(player.HasAnswersLeft()) << "a scripted question was never asked"; }

OfficerId BattleTest::AddUnit(Side side, Cell cell, const TestOfficer& officer) {
    const OfficerId added = world.AddOfficer(HomeOf(side), officer);
    Enlist(added, side, cell);
    return added;
}

// The ruler already exists in his force, so he is given soldiers instead of being created. Unlike
// AddUnit this creates no force, so an allied side must have its own beforehand.
OfficerId BattleTest::AddRuler(Side side, Cell cell, int soldiers) {
    const OfficerId ruler = GetSideRuler(side);
    AddOfficerSoldiers(ruler, soldiers, 50, 50);
    Enlist(ruler, side, cell);
    return ruler;
}

// Only units that exist by now lose their delegation, so call it after adding them.
void BattleTest::MakePlayer(Side side) {
    SetForcePlayer(GetSideForce(side));
    for (const OfficerId unit : GetSideUnits(side)) ClearUnitDelegated(unit);
    SetCurrentSide(side);
}

void BattleTest::FormUp(OfficerId officer, Formation formation) {
    SetOfficerKnownFormation(officer, formation);
    SetOfficerFormation(officer, formation);
    RestoreMovePoints(officer);
}

// The unit has to exist before it can be given a position, and the position has to be set before
// the unit goes on the grid.
void BattleTest::Enlist(OfficerId officer, Side side, Cell cell) {
    UnlinkOfficerFromCity(GetOfficerCity(officer), officer);
    EXPECT_TRUE(AddBattleUnit(officer, side, 0, 0));
    SetUnitPosition(officer, cell);
    PutUnitOnGrid(officer);
    RestoreMovePoints(officer);
}

// Main sides have fixed cities. An ally lives in city 1 or 11, and the force is created only while
// the side is absent, so further units join the same force.
CityId BattleTest::HomeOf(Side side) {
    if (IsMainSide(side)) return side == Side::kDefender ? kBattleCity : kAttackerBase;
    const int home = side == Side::kDefenderAlly ? 1 : 11;
    if (!IsSidePresent(side)) SetSideForce(side, world.AddForce({home}));
    return CityId{home};
}

}  // namespace tessaral
