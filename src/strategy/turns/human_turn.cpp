/*
 * Runs a player's turn in two steps. `BeginHumanTurn` sets up map and panel and plays the
 * greeting; `RunCommandLoop` then waits for choices on the main screen and sorts them into a city
 * to inspect, a command to carry out, or a toggle of the panel. Battles travel through the state
 * flag `kBattlePending`, which the loop checks after a choice that has not ended the turn.
 */
#include "strategy/turns/human_turn.h"

#include <array>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/turn.h"
#include "core/rules/queries.h"
#include "core/rules/territory.h"
#include "core/state/preferences.h"
#include "framework/base/random.h"
#include "messages/strategy/turns.h"
#include "strategy/turns/command_dispatch.h"
#include "strategy/turns/pending_battle.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/speech_window.h"
#include "ui/information/city_info.h"
#include "ui/main_screen/edge_scroll.h"
#include "ui/main_screen/main_screen.h"
#include "ui/main_screen/status_panel.h"
#include "ui/map/map_view.h"
#include "ui/screen/help_topics.h"

namespace tessaral {
namespace {

constexpr int kVisitPercent = 8;
constexpr std::array kCommoners{kGenericCommoner1, kGenericCommoner2, kGenericCommoner3, kGenericCommoner4};

void GiveNewYearAddress(OfficerId ruler) {
    SpeechWindow window(ruler);
    window.SetText(FormatMessage(msg::kNewYearAddress, ruler));
    WaitForInput();
}

// Needs a real capital, since ruler and owner are both read from it; the caller checks this first.
void ReceiveCommoner(CityId capital) {
    const OfficerId ruler = GetCityRulerOfficer(capital);
    const OfficerId visitor = RandomEntry(kCommoners);
    const CityId home = RandomEntry(CollectForceCities(CityFilter::kOwn, GetCityOwner(capital)));
    ShowTimedMessage(FormatMessage(msg::kCommonerCalls, ruler, home));
    ShowOfficerSpeech(visitor, FormatMessage(msg::kCommonerSpeaks, ruler));
}

void ToggleCommandPanel() {
    if (IsCommandPanelShown()) {
        CollapseCommandPanel();
    } else {
        ShowCommandPanel();
    }
}

void InspectCity(CityId city) {
    const HotAreaCursorScope scroll_cursors(true);
    ShowCityInfo(city);
}

/// True when the command has ended the turn.
bool GiveCommand(MainCommand command) {
    // A command that was not carried out leaves the turn open and skips the redraw below.
    if (!DispatchMainCommand(command)) return false;
    if (command.group == CommandGroup::kRest) FlashOfficialsStrip();
    if (command.group == CommandGroup::kRest || command.group == CommandGroup::kSystem) return true;
    DrawForceStatus();
    return false;
}

// `FightPendingBattle` clears the pending flag, so the loop does not fight the same battle twice;
// afterwards the panel has to be brought back.
void FightOwnBattle() {
    FightPendingBattle(BattleShowing::kShown);
    EraseStatusPanel();
    ShowCommandPanel();
}

}  // namespace

void BeginHumanTurn(CityId capital, bool resumed) {
    if (resumed) {
        ResetMapView();
    } else {
        EraseStatusPanel();
    }
    ScrollMapToCity(capital);
    ShowCommandPanel();
    // A resumed turn stops here: no sound, no address, no visitor.
    if (resumed) return;

    PlaySoundEffect(SoundEffect::kAttention);
    if (GetMonth() == 1) {
        GiveNewYearAddress(GetCityRulerOfficer(capital));
    } else if (ChancePercent(kVisitPercent) && !IsNoCity(capital)) {
        ReceiveCommoner(capital);
    }
}

void RunCommandLoop() {
    const HelpContextScope help(help_topic::kMainScreen);
    while (!IsForceDestroyed(CurrentForce())) {
        const MainScreenChoice choice = RunMainScreen();
        if (const auto* city = std::get_if<CityId>(&choice)) {
            InspectCity(*city);
        } else if (const auto* command = std::get_if<MainCommand>(&choice)) {
            if (GiveCommand(*command)) break;
        } else {
            ToggleCommandPanel();
        }
        // Fought before the loop tests the force again, so a ruler who loses everything in this
        // battle gets no further choice.
        if (TestStateFlag(StateFlag::kBattlePending)) FightOwnBattle();
    }
    HideCommandPanel();
}

}  // namespace tessaral
