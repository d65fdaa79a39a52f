// The fixture for battles: two computer forces at war, an open plain on a clear, calm day, and no units yet.
//
//     const OfficerId raider = AddUnit(Side::kAttacker, {5, 5}, {.war = 90, .soldiers = 8000});
//     MakePlayer(Side::kAttacker);
//
// The defender holds the battle city 3 and city 2, where his ruler is; the attacker comes from city 4, and his ruler
// is in city 7. City 5, the battle city's third neighbour, is unowned. Both sides have 10,000 provisions.
#pragma once

#include <ostream>

#include "battle/state/battlefield.h"
#include "battle/state/field.h"
#include "battle/state/sides.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "tests/support/battle/scripted_presenter.h"
#include "tests/support/core/test_world.h"
#include "tests/support/headless_test.h"

namespace tessaral {

/// A plain with the defenders' area in the three northmost rows, two castles in it, and approach zone 0 in the two
/// southmost.
Battlefield MakeTestBattlefield();
constexpr Cell kWestCastle{10, 1};
constexpr Cell kEastCastle{14, 1};

class BattleTest : public HeadlessTest {
protected:
    static constexpr CityId kBattleCity{3};
    static constexpr CityId kDefenderCapital{2};
    static constexpr CityId kAttackerBase{4};
    static constexpr CityId kUnownedNeighbour{5};
    static constexpr TestOfficer kSoldier{.soldiers = 5000};

    BattleTest();
    ~BattleTest() override;

    /// A new officer of the side, in the basket formation, facing north and with a full day's move points. At `kNoCell`
    /// he is still to be deployed. An allied side gets a force of its own when it is first used.
    OfficerId AddUnit(Side side, Cell cell, const TestOfficer& officer = kSoldier);
    /// The same for the side's ruler.
    OfficerId AddRuler(Side side, Cell cell, int soldiers = 10000);
    /// Hands the side and its units so far to the player, and makes it the current one.
    void MakePlayer(Side side);
    /// Teaches the formation too.
    void FormUp(OfficerId officer, Formation formation);

    TestWorld world;
    ForceId defender;
    ForceId attacker;
    ScriptedPresenter player;

private:
    void Enlist(OfficerId officer, Side side, Cell cell);
    CityId HomeOf(Side side);
};

inline void PrintTo(Cell cell, std::ostream* out) { *out << '(' << cell.x << ", " << cell.y << ')'; }

}  // namespace tessaral
