#include <algorithm>
#include <cstdio>

#include "app/game.h"
#include "battle/presenter/help_topics.h"
#include "battle/state/field.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "core/records/turn.h"
#include "battle/view/battle_map_view.h"
#include "framework/text/big5.h"
#include "framework/views/view_list.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/visit.h"
#include "ui/widgets/text_buttons.h"

namespace tessaral::tools {
namespace {

/// Of the battle as a whole; its menus have their own.
constexpr int kBattleTopic = 1800;

bool FrontHasButton(std::string_view caption) {
    if (GetShownViews().empty()) return false;
    return std::ranges::any_of(ScreenSteps::FrontWindow().Children(), [&](const Element* child) {
        const auto* button = dynamic_cast<const TextButton*>(child);
        return button != nullptr && button->IsShown() && button->Caption() == caption;
    });
}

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
bool deployment_kept = false;

void AwaitOrders(Visit& visit) {
    visit.input.Then([&visit] {
        ScreenSteps& steps = visit.steps;
        if (GetBattleMapView().IsOpen()) {
            const auto cell = std::ranges::find_if(kAllCells, IsCellDeployable);
            if (cell != kAllCells.end()) {
                if (!std::exchange(deployment_kept, true)) visit.Keep("battle_deployment");
                steps.ClickCell(*cell);
                AwaitOrders(visit);
                return;
            }
            // A prompt has no controls.
            if (GetHelpContext() == kBattleTopic && ScreenSteps::FrontWindow().Children().empty()) return;
        }
        if (FrontHasButton("可"_big5)) {
            steps.ClickButton("可"_big5);
        } else {
            steps.RightClick();
        }
        AwaitOrders(visit);
    });
}

OfficerId FirstUnitOf(ForceId force) {
    for (const OfficerId unit : ListUnitsOnMap(Side::kAttacker, Relation::kEveryone)) {
        if (GetOfficerForce(unit) == force) return unit;
    }
    return kNoOfficer;
}

/// Keeps each screen on the way and answers yes, or sees it away, so many times.
void Explore(Visit& visit, const std::string& name, int left) {
    if (left == 0) return;
    visit.Keep(name + '_' + std::to_string(left));
    visit.input.Then([&visit, name, left] {
        if (FrontHasButton("可"_big5)) {
            visit.steps.ClickButton("可"_big5);
        } else {
            visit.steps.RightClick();
        }
        Explore(visit, name, left - 1);
    });
}

OfficerId FirstEnemyOf(ForceId force) {
    for (const OfficerId unit : ListUnitsOnMap(Side::kDefender, Relation::kEveryone)) {
        if (GetOfficerForce(unit) != force) return unit;
    }
    return kNoOfficer;
}

enum CommanderRow { kUnitList, kFormationInfo, kDelegate, kWithdraw, kEndOrders };

void OpenCommanderMenu(Visit& visit, CommanderRow row) {
    visit.steps.RightClick();
    visit.steps.ClickMenuRow(row);
}

/// From the main screen to the first orders of a battle that the player has begun.
void BeginBattle(Visit& visit) {
    visit.BeginNewGame();
    Invade(visit.steps);
    AwaitOrders(visit);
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
        visit.Keep("battle_commander_" + std::to_string(row));
        steps.RightClick();
        steps.RightClick();
    }
    const auto click_own_unit = [&] {
        visit.input.Then([&] { steps.ClickCell(GetUnitPosition(FirstUnitOf(CurrentForce()))); });
    };
    click_own_unit();
    visit.Keep("battle_unit_menu");
    AwaitOrders(visit);
    for (int click = 0; click < 2; ++click) {
        visit.input.Then([&] { steps.ClickCell(GetUnitPosition(FirstEnemyOf(CurrentForce()))); });
    }
    visit.Keep("battle_unit_sheet");
    AwaitOrders(visit);
    OpenCommanderMenu(visit, kEndOrders);
    visit.Keep("battle_end_orders");
    visit.KeepAfter({500ms, 1000ms, 1500ms, 2000ms, 2500ms, 3000ms, 4000ms, 5000ms, 6000ms, 8000ms}, "battle_enemy");
    steps.ClickButton("可"_big5);
    Explore(visit, "battle_after", 4);
    visit.Leave();
    return RunGame();
}

int VisitWithdrawal(Visit& visit) {
    BeginBattle(visit);
    OpenCommanderMenu(visit, kWithdraw);
    visit.steps.ClickMenuRow(1);
    Explore(visit, "settlement", 12);
    visit.Leave();
    return RunGame();
}

const GallerySubject kBattle("screens_battle", [](const Gallery& gallery) {
    VisitGame(gallery, kUsualDesktop, VisitBattle);
    VisitGame(gallery, kUsualDesktop, VisitWithdrawal);
});

}  // namespace
}  // namespace tessaral::tools
