// The fixture for tests of the tables: a player's force in cities 1 and 2, and steps that click in the front table.
#pragma once

#include "framework/text/big5.h"
#include "tests/support/core/test_world.h"
#include "tests/support/ui/screen_test.h"
#include "ui/tables/table_window.h"

namespace tessaral {

class TableTest : public ScreenTest {
protected:
    TableTest() { PaintBackdrop(); }

    /// In the capital, with war 1, 2, 3 and so on, and intelligence falling likewise.
    OfficerList AddOfficers(int count) {
        OfficerList officers;
        for (int index = 0; index < count; ++index) {
            officers.push_back(world.AddOfficer(capital, {.war = index + 1, .intelligence = 100 - index}));
        }
        return officers;
    }

    TestWorld world;
    const CityId capital{1};
    const ForceId force = world.AddPlayerForce({1, 2});
};

}  // namespace tessaral
