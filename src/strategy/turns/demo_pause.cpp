/*
 * Interrupts a game without players when both buttons are down, and turns chosen forces into
 * players' forces. The menu comes back until a choice settles the matter.
 */
#include "strategy/turns/demo_pause.h"

#include <algorithm>

#include "core/records/force.h"
#include "core/rules/queries.h"
#include "framework/input/pointer.h"
#include "framework/text/big5.h"
#include "strategy/turns/quit.h"
#include "ui/dialogs/list_menu.h"
#include "ui/dialogs/message_box.h"
#include "ui/tables/ruler_selection.h"

namespace tessaral {
namespace {

// These values are row numbers in `kPauseRows`, so both lists must keep the same order.
enum PauseRow { kTakeOver, kWatchOn, kQuit };
constexpr std::string_view kPauseRows[] = {"成為任意君主遊戲"_big5, "繼續展示模式"_big5, "結束遊戲"_big5};
constexpr std::string_view kTakeOverTitle = "由誰任玩家君主"_big5;
constexpr Point kMenuBesidePointer{8, 0};

/// False when the watcher has thought better of it.
bool TakeOverForces() {
    const ForceList forces = CollectAllForces();
    if (forces.empty()) return true;
    const int limit = std::min(static_cast<int>(forces.size()), kMaxPlayers);
    const RulerTableRequest request{.title = std::string(kTakeOverTitle), .columns = kRulerWealthColumns};
    // A table left without a choice becomes an empty list; the result is then false and the menu
    // opens again.
    const ForceList chosen = RunRulerTable(forces, limit, request).value_or(ForceList{});
    for (ForceId force : chosen) SetForcePlayer(force);
    return !chosen.empty();
}

}  // namespace

void OfferDemoPauseMenu() {
    if (!IsNoPlayerForceLeft() || !AreBothButtonsDown()) return;
    const ListMenuOptions beside_pointer{.position = GetPointerPosition() + kMenuBesidePointer};
    for (;;) {
        const std::optional<int> row = ShowListMenu(kPauseRows, beside_pointer);
        // A menu closed without a row matches none of the three, so it is shown again, as it is
        // after a "no" to quitting.
        if (row == kWatchOn || (row == kTakeOver && TakeOverForces())) return;
        if (row == kQuit && AskYesNo("可以結束嗎？\n"_big5)) QuitGame();
    }
}

}  // namespace tessaral
