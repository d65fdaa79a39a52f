/*
 * Visits the screens that the calendar opens by itself: council, harvest, tournament and ending.
 * The council, harvest and ending visits queue their steps first, then start the game on the main
 * screen and call the rule whose screen those steps picture or answer. The tournament requests its
 * pictures once the game has started. The player's force is shared by the setup and the rules
 * called, so the two must agree.
 */
#include <chrono>

#include "app/ending.h"
#include "app/game.h"
#include "battle/duel/duel.h"
#include "calendar/objectives/council.h"
#include "calendar/objectives/ruler_objectives.h"
#include "calendar/presenter/event_presenter.h"
#include "calendar/tournament/bracket.h"
#include "calendar/tournament/tournament_screen.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/rules/queries.h"
#include "core/rules/territory.h"
#include "core/script/format_message.h"
#include "framework/text/big5.h"
#include "messages/calendar/disasters.h"
#include "tools/autoplay/campaign.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/visit.h"
#include "ui/scenes/animation_player.h"

namespace tessaral::tools {
namespace {

using namespace std::chrono_literals;

constexpr ForceId kPlayer{1};

/// What the calendar or a rule opens by itself is shown straight away, on the main screen of a new game of the first
/// scenario, with its first ruler in turn. The program ends when it is over.
int ShowOnMainScreen(const std::function<void()>& show) {
    return RunGame([&] {
        StartOnMainScreen(kPlayer);
        show();
    });
}

/// `size` names the pictures of a screen other than the usual one.
int VisitCouncilIn(Visit& visit, const std::string& size) {
    visit.Keep("council_call" + size);
    visit.steps.ClickButton("可"_big5);
    visit.input.MoveTo({2, 470});
    visit.Keep("council_hall" + size);
    // Deferred until the hall is on screen, as the seats are looked up while the steps run. The
    // captured references stay valid because the game is run below, before this function returns.
    visit.input.Then([&] {
        const AnimationPlayer scene(Scene::kCouncil, SkipMode::kToNextEvent);
        const auto seat = [&](int slot) {
            // Aims inside the actor's rectangle: one at (100, 200) is pointed at (116, 224).
            const Point place = scene.GetActorRect(slot).Position() + Point{16, 24};
            return platform::Point{place.x, place.y};
        };
        visit.input.MoveTo(seat(kAdviserSlot));
        visit.Keep("council_proposal" + size);
        visit.input.Click(seat(kAdviserSlot));
        visit.Keep("council_map" + size);
        visit.steps.RightClick();
        visit.input.Click(seat(SlotOfOffice(Office::kMilitary)));
        visit.Keep("council_question" + size);
        visit.steps.ClickButton("可"_big5);
    });
    return ShowOnMainScreen([] { ChooseRulerObjective(kPlayer); });
}

// The empty suffix gives names such as council_call, where the wide visit has
// council_call_800x592.
int VisitCouncil(Visit& visit) { return VisitCouncilIn(visit, ""); }

/// The hall stands in the middle of the wide screen, and the speeches must stand beside it.
int VisitWideCouncil(Visit& visit) {
    // The window size is asked first on the wide desktop, so it must be answered before the
    // council steps.
    visit.steps.ClickMenuRow(1);
    return VisitCouncilIn(visit, "_800x592");
}

int VisitHarvest(Visit& visit) {
    visit.Keep("event_picture");
    return ShowOnMainScreen([] {
        const CityList cities = CollectForceCities(CityFilter::kOwn, kPlayer);
        GetEventPresenter().ShowAffectedCities(EventPicture::kGoodHarvest, cities,
                                               FormatMessage(msg::kGoodHarvestComes));
    });
}

TournamentEntrants PickEntrants() {
    TournamentEntrants entrants;
    const ForceList forces = PickTournamentForces();
    // Deals the entrants out to the forces in turn: with three forces, entrant 3 comes from force
    // 0 again. The list must not be empty, as its size is the divisor.
    for (std::size_t i = 0; i < entrants.size(); ++i) entrants[i] = PickComputerFighters(forces[i % forces.size()]);
    return entrants;
}

int VisitTournament(Visit& visit) {
    return ShowOnMainScreen([&] {
        // The requests go in before the calls below, whose screens they picture; a delay of 5000
        // ms gives the name duel_5000.
        visit.KeepLater(1000ms, "tournament_bracket");
        for (const auto delay : {5000ms, 10000ms, 15000ms, 20000ms, 25000ms}) {
            visit.KeepLater(delay, "duel_" + std::to_string(delay.count()));
        }
        TournamentScreen screen;
        const Bracket bracket = SeedBracket(PickEntrants());
        screen.ShowBracket(bracket);
        FightTournamentMatch(bracket[0].fighter, bracket[1].fighter);
    });
}

int VisitEnding(Visit& visit) {
    visit.Keep("ending");
    return ShowOnMainScreen([] {
        // Makes the ending's conditions by hand: the player gets the whole map and the unified
        // flag before the ending starts.
        for (const CityId city : AllCities()) TransferCity(city, kPlayer);
        SetStateFlag(StateFlag::kUnified);
        PlayEnding();
    });
}

const GallerySubject kCalendar("screens_calendar", [](const Gallery& gallery) {
    for (const auto script : {VisitCouncil, VisitHarvest, VisitTournament, VisitEnding}) {
        VisitGame(gallery, kUsualDesktop, script);
    }
    VisitGame(gallery, kWideDesktop, VisitWideCouncil);
});

}  // namespace
}  // namespace tessaral::tools
