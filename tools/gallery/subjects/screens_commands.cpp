/*
 * Plays the first commands of a new game and keeps pictures of the pop-ups, tables, panels and
 * dialogs they open. Each script queues clicks and pictures, which are carried out when the visit
 * runs the game after the script returns. A script may stop with windows still open, since the
 * next one begins a new game. Rows and pixel positions fit the first scenario's opening state, so
 * a change to it or to the layouts must be followed here.
 */
#include <string>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/turn.h"
#include "core/rules/territory.h"
#include "framework/text/big5.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/visit.h"
#include "ui/main_screen/command_groups.h"
#include "ui/tables/table_window.h"

namespace tessaral::tools {
namespace {

using namespace std::chrono_literals;

// Indexed by the CommandGroup value, so the names must keep that enum's order.
constexpr const char* kGroupNames[kCommandGroupCount] = {
    "move",      "invade",   "personnel", "duty",   "information",  "system", "rest",
    "diplomacy", "military", "plots",     "search", "city_affairs", "develop"};

/// Where the first scenario's first ruler stands in the table of rulers.
constexpr int kOwnRulerRow = 3;

// The values are the buttons' places from the top, and click positions are worked out from them.
enum InformationButton { kOfficers, kFreeOfficers, kOwnCities, kAllCities, kRulers, kForce, kFormations };

/// A visit that begins a game and gives its first commands.
void VisitCommands(const Gallery& gallery, const std::function<void(Visit&, ScreenSteps&)>& commands) {
    VisitGame(gallery, kUsualDesktop, [&](Visit& visit) {
        visit.BeginNewGame();
        commands(visit, visit.steps);
        // The game runs last, because the commands before it just queue steps.
        return visit.RunGame();
    });
}

/// Each group's pop-up, or the first question of a group that is one command.
void OpenEveryGroup(Visit& visit, ScreenSteps& steps) {
    for (int number = 0; number < kCommandGroupCount; ++number) {
        steps.ClickInWindow(GetCommandGroupLook(static_cast<CommandGroup>(number)).position + Point{12, 12});
        visit.Keep(std::string("group_") + kGroupNames[number]);
        // Backs out and waits until the player can command again, so the next click finds the main
        // screen.
        steps.RightClick();
        steps.AwaitPlayersTurn();
    }
}

void ClickInformationButton(ScreenSteps& steps, InformationButton button) {
    // Buttons are 20 pixels apart: kOwnCities is 2, so its click lands at y = 12 + 40 = 52.
    steps.ClickInWindow({320, 12 + 20 * button});
}

void BrowseInformation(Visit& visit, ScreenSteps& steps) {
    steps.GiveCommand({CommandGroup::kInformation});
    ClickInformationButton(steps, kOfficers);
    visit.Keep("table_officers");
    steps.ClickRow(0);
    visit.Keep("info_officer");
    steps.ClickInWindow({200, 12});
    visit.Keep("info_biography");
    // Closes the biography, the officer and the table in turn; the clicks must match the windows
    // opened, or the next button is not reached.
    steps.RightClick();
    steps.RightClick();
    steps.RightClick();
    ClickInformationButton(steps, kOwnCities);
    visit.Keep("table_cities");
    steps.RightClick();
    ClickInformationButton(steps, kRulers);
    visit.Keep("table_rulers");
    steps.ClickRow(0);
    visit.Keep("info_other_force");
    steps.RightClick();
    steps.ClickRow(kOwnRulerRow);
    visit.Keep("info_own_force");
    steps.RightClick();
    steps.RightClick();
    ClickInformationButton(steps, kFormations);
    visit.Keep("info_formations");
    steps.RightClick();
    // Deferred because the current force and its capital are known only once the game is running.
    visit.input.Then([&] { steps.ClickInWindow(GetCityMapPoint(GetForceCapital(CurrentForce())) + Point{10, 10}); });
    visit.Keep("info_city");
}

void Invade(Visit& visit, ScreenSteps& steps) {
    steps.GiveCommand({CommandGroup::kInvade});
    // The first click picks the city to attack; the next two choose rows 0 and 1 of the army
    // table.
    steps.ClickRow(0);
    steps.ClickRow(0);
    steps.ClickRow(1);
    visit.Keep("table_army");
    steps.ClickOk();
    visit.Keep("number_pad");
    steps.EnterNumber(3000);
    visit.Keep("panel_invade");
    steps.ClickButton("鶴翼"_big5);
    visit.Keep("formation_dialog");
}

void Reward(Visit& visit, ScreenSteps& steps) {
    // The second value picks a command within the group.
    steps.GiveCommand({CommandGroup::kPersonnel, 0});
    steps.ClickRow(0);
    steps.EnterNumber(100);
    visit.KeepAfter({600ms}, "speech");
    visit.Keep("panel_reward");
    steps.ClickOk();
}

void Appoint(Visit& visit, ScreenSteps& steps) {
    steps.GiveCommand({CommandGroup::kPersonnel, 2});
    visit.Keep("appointments_menu");
    steps.ClickMenuRow(1);
    steps.ClickRow(0);
    visit.Keep("table_ranks");
}

void Distribute(Visit& visit, ScreenSteps& steps) {
    steps.GiveCommand({CommandGroup::kPersonnel, 3});
    steps.ClickRow(0);
    visit.Keep("table_troops");
}

void Search(Visit& visit, ScreenSteps& steps) {
    steps.GiveCommand({CommandGroup::kSearch, 0});
    steps.ClickRow(0);
    steps.ClickRow(0);
    visit.Keep("panel_search");
    // Three times give three stages of the moving picture, taken before the order is confirmed.
    visit.KeepAfter({500ms, 1500ms, 3000ms}, "animation_search");
    steps.ClickOk();
    visit.Keep("search_result");
}

void Ally(Visit& visit, ScreenSteps& steps) {
    steps.GiveCommand({CommandGroup::kDiplomacy, 0});
    visit.Keep("table_rulers_alliance");
    steps.ClickRow(0);
    visit.Keep("number_pad_question");
}

void Develop(Visit& visit, ScreenSteps& steps) {
    steps.GiveCommand({CommandGroup::kDevelop});
    steps.ClickControl(TableWindow::kMarkAll);
    steps.ClickOk();
    visit.Keep("message_box");
}

/// What the audience hall and the status panel open besides the commands.
void LookAround(Visit& visit, ScreenSteps& steps) {
    visit.KeepAfter({300ms}, "counsel");
    steps.ClickInWindow({160, 160});
    steps.ClickInWindow({136, 176});
    visit.Keep("info_goal");
    steps.RightClick();
    steps.ClickInWindow({230, 14});
    visit.Keep("table_city_officers");
}

const GallerySubject kCommands("screens_commands", [](const Gallery& gallery) {
    // One game each, so what Reward changes does not reach Appoint.
    for (const auto commands :
         {OpenEveryGroup, BrowseInformation, Invade, Reward, Appoint, Distribute, Search, Ally, Develop, LookAround}) {
        VisitCommands(gallery, commands);
    }
});

}  // namespace
}  // namespace tessaral::tools
