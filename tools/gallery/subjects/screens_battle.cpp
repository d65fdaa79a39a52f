#include <algorithm>

#include "battle/presenter/help_topics.h"
#include "battle/state/field.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "battle/view/battle_map_view.h"
#include "core/records/officer.h"
#include "core/records/turn.h"
#include "framework/text/big5.h"
#include "framework/views/view_list.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/visit.h"
#include "ui/main_screen/main_screen.h"
#include "ui/screen/help_topics.h"
#include "ui/tables/table_window.h"

namespace tessaral::tools {
namespace {

/// What a player says to the questions after a battle.
const std::string_view kAnswers[] = {"可"_big5, "確認"_big5, "釋   放"_big5};

void Invade(ScreenSteps& steps) {
    steps.GiveCommand({CommandGroup::kInvade});
    steps.ClickRow(0);
    steps.ClickRow(0);
    steps.ClickRow(1);
    steps.ClickOk();
    steps.EnterNumber(3000);
    steps.ClickOk();
}

/// Answers yes, places every unit where it may stand, and sees everything else away, until the player is asked
/// for his orders.
void AwaitOrders(Visit& visit, bool keep_deployment = false) {
    visit.input.Then([&visit, keep_deployment]() mutable {
        ScreenSteps& steps = visit.steps;
        if (GetBattleMapView().IsOpen()) {
            const auto cell = std::ranges::find_if(kAllCells, IsCellDeployable);
            if (cell != kAllCells.end()) {
                if (std::exchange(keep_deployment, false)) visit.Keep("battle_deployment");
                steps.ClickCell(*cell);
                AwaitOrders(visit, keep_deployment);
                return;
            }
            // A prompt has no controls.
            if (GetHelpContext() == help_topic::kBattle && ScreenSteps::FrontWindow().Children().empty()) return;
        }
        if (ScreenSteps::FrontHasButton("可"_big5)) {
            steps.ClickButton("可"_big5);
        } else {
            steps.RightClick();
        }
        AwaitOrders(visit);
    });
}

/// Keeps each new screen on the way and answers yes, sets a captive free, or sees the rest away, until the main
/// screen is back or so many steps have been taken.
void Explore(Visit& visit, const std::string& name, int left) {
    if (left == 0) return;
    visit.KeepIfChanged(name + '_' + std::to_string(left));
    visit.input.Then([&visit, name, left] {
        if (IsCommandPanelShown() && GetShownViews().size() == 1) return;
        const auto answer = std::ranges::find_if(kAnswers, ScreenSteps::FrontHasButton);
        if (answer != std::end(kAnswers)) {
            visit.steps.ClickButton(*answer);
        } else {
            visit.steps.RightClick();
        }
        Explore(visit, name, left - 1);
    });
}

Cell FirstUnitOf(Side side) { return GetUnitPosition(ListUnitsOnMap(side, Relation::kOwnSide).front()); }

/// 安定, held by one officer, in the first ruler's table of cities to attack.
constexpr int kWeakCityRow = 2;

enum CommanderRow { kUnitList, kFormationInfo, kDelegate, kWithdraw, kEndOrders };
constexpr const char* kCommanderRowNames[] = {"unit_list", "formation_info", "delegate", "withdraw"};

void OpenCommanderMenu(Visit& visit, CommanderRow row) {
    visit.steps.RightClick();
    visit.steps.ClickMenuRow(row);
}

/// From the main screen to the first orders of a battle that the player has begun.
void BeginBattle(Visit& visit) {
    visit.BeginNewGame();
    Invade(visit.steps);
    AwaitOrders(visit, true);
}

int VisitBattle(Visit& visit) {
    using namespace std::chrono_literals;
    ScreenSteps& steps = visit.steps;
    BeginBattle(visit);
    visit.Keep("battle_orders");
    steps.RightClick();
    visit.Keep("battle_commander_menu");
    steps.RightClick();
    for (const CommanderRow row : {kUnitList, kFormationInfo, kDelegate, kWithdraw}) {
        OpenCommanderMenu(visit, row);
        visit.Keep(std::string("battle_") + kCommanderRowNames[row]);
        AwaitOrders(visit);
    }
    const auto click_own_unit = [&] { visit.input.Then([&] { steps.ClickCell(FirstUnitOf(Side::kAttacker)); }); };
    click_own_unit();
    visit.Keep("battle_unit_menu");
    AwaitOrders(visit);
    for (int click = 0; click < 2; ++click) {
        visit.input.Then([&] { steps.ClickCell(FirstUnitOf(Side::kDefender)); });
    }
    visit.Keep("battle_unit_sheet");
    AwaitOrders(visit);
    OpenCommanderMenu(visit, kEndOrders);
    visit.Keep("battle_end_orders");
    visit.KeepAfter({1000ms}, "battle_enemy_turn");
    steps.ClickButton("可"_big5);
    Explore(visit, "battle_next_day", 1);
    return visit.RunGame();
}

/// The whole army against a city with one defender, under the computer's command, and what follows the victory.
int VisitVictory(Visit& visit) {
    using namespace std::chrono_literals;
    ScreenSteps& steps = visit.steps;
    visit.BeginNewGame();
    steps.GiveCommand({CommandGroup::kInvade});
    steps.ClickRow(kWeakCityRow);
    steps.ClickControl(TableWindow::kMarkAll);
    steps.ClickOk();
    steps.EnterNumber(20000);
    steps.ClickOk();
    AwaitOrders(visit);
    visit.KeepOnSound({"TUJYO.wav"}, 300ms, "battle_attack");
    visit.KeepOnSound({"ISSEI.wav"}, 300ms, "battle_skill_joint_attack");
    visit.KeepOnSound({"YUMIYA.wav"}, 300ms, "battle_arrows");
    visit.KeepOnSound({"TOTUGEKI.wav"}, 300ms, "battle_skill_charge");
    OpenCommanderMenu(visit, kDelegate);
    steps.ClickMenuRow(0);
    Explore(visit, "victory", 20);
    return visit.RunGame();
}

const GallerySubject kBattle("screens_battle", [](const Gallery& gallery) {
    VisitGame(gallery, kUsualDesktop, VisitBattle);
    VisitGame(gallery, kUsualDesktop, VisitVictory);
});

}  // namespace
}  // namespace tessaral::tools
