// Two players fight a battle by clicks alone, from the deployment to the settlement.
#include <string>

#include "battle/flow/shown_battle.h"
#include "battle/settlement/settlement.h"
#include "battle/view/windows/screen_battle_input.h"
#include "framework/text/big5.h"
#include "framework/views/view_list.h"
#include "tests/support/battle/battle_screen_test.h"
#include "ui/dialogs/message_box.h"
#include "ui/windows/dialog_frame.h"

namespace tessaral {
namespace {

class TwoPlayerBattleTest : public BattleScreenTest, public testing::WithParamInterface<Point> {
protected:
    TwoPlayerBattleTest() : BattleScreenTest(GetParam()) {}

    /// A step of the script.
    void Keep(const std::string& name) {
        input.Then([this, name] { SaveFrame("fight_" + name + "_" + std::to_string(GetParam().y)); });
    }
    void Answer(bool yes) { ClickButton(yes ? "可"_big5 : "否"_big5); }

    /// Who gets away is a matter of chance, so these questions are answered as they come: the first row of every
    /// table, yes to every question, and freedom for every captive.
    void AnswerAftermath() {
        if (GetShownViews().empty()) return;
        if (dynamic_cast<MessageBox*>(&FrontWindow()) != nullptr) {
            Answer(true);
        } else if (auto* table = dynamic_cast<DialogFrame*>(&FrontWindow())) {
            Keep("11_table");
            ClickRow(0);
            if (table->OkButton().IsShown()) ClickOk();
        } else {
            Keep("12_captive");
            ClickButton("釋   放"_big5);
        }
    }

    /// Leaves one castle on an open plain, with the invaders' zone two rows south of the defenders' area.
    Cell ShortenTheWar() {
        const Cell castle = *std::find_if(kAllCells.begin(), kAllCells.end(),
                                          [&](Cell cell) { return field.terrain[cell] == Terrain::kCastle; });
        for (const Cell cell : kAllCells) {
            field.terrain[cell] = cell == castle ? Terrain::kCastle : Terrain::kPlain;
            field.zones[cell] = CellDistance(cell, castle) <= 3 ? kDefenderZone : kNoZone;
            if (cell.y == castle.y + 2) field.zones[cell] = 0;
        }
        return castle;
    }
};

TEST_P(TwoPlayerBattleTest, TheInvadersTakeTheCastleAndTheCity) {
    const Cell castle = ShortenTheWar();
    const auto at = [castle](int dx, int dy) { return castle + CellOffset{dx, dy}; };
    const OfficerId guard = AddUnit(Side::kDefender, kNoCell);
    const OfficerId raider = AddUnit(Side::kAttacker, kNoCell);
    const OfficerId climber = AddUnit(Side::kAttacker, kNoCell);

    Keep("01_defenders_zone");
    ClickCell(at(0, 2));  // Not theirs.
    ClickCell(at(3, 0));
    Keep("02_invaders_zone");
    ClickCell(at(3, 2));
    ClickCell(at(0, 2));
    Keep("03_depot");
    ClickCell(at(-1, 2));

    // The defender ends his orders at once.
    Keep("04_orders");
    RightClick();
    Keep("05_commander");
    ClickMenuRow(4);
    Answer(true);

    // A move that is taken back.
    ClickCell(at(3, 2));
    Keep("06_range");
    ClickCell(at(4, 2));
    Keep("07_confirm");
    Answer(false);
    input.Then([&] {
        EXPECT_EQ(GetUnitPosition(raider), at(3, 2));
        EXPECT_EQ(GetUnitFacing(raider), Facing::kNorth);
    });

    // A move and an attack.
    ClickCell(at(3, 1));
    Answer(true);
    Answer(true);
    Keep("08_target");
    ClickCell(at(3, 0));
    Keep("09_attack_kinds");
    ClickControl(kFirstBattleChoiceId);
    input.Then([&] { EXPECT_LT(GetUnitFightingSoldiers(guard), 12000); });

    // The enemy's range and sheet, then the castle.
    ClickCell(at(3, 0));
    ClickCell(at(3, 0));
    Keep("10_sheet");
    RightClick();
    ClickCell(at(0, 2));
    ClickCell(castle);
    Answer(true);
    input.on_wait = [this](platform::WaitReason reason) {
        if (reason == platform::WaitReason::kInput) AnswerAftermath();
    };

    RunShownBattleOn(field);
    EXPECT_EQ(GetWinningCamp(), Camp::kAttackers);
    EXPECT_EQ(CountUntakenCastles(), 0);
    SettleBattle();

    EXPECT_TRUE(input.IsScriptDone());
    EXPECT_EQ(GetCityOwner(BattleCity()), BattleAttacker());
    EXPECT_NE(GetOfficerCity(raider) == BattleCity(), GetOfficerCity(climber) == BattleCity()) << "one stays";
    EXPECT_TRUE(ShowsMapAroundWindows());
}

INSTANTIATE_TEST_SUITE_P(Screens, TwoPlayerBattleTest, testing::Values(kSmallScreen, kUsualScreen, kWideScreen),
                         [](const auto& info) { return std::to_string(info.param.y) + "Lines"; });

}  // namespace
}  // namespace tessaral
