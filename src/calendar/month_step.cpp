/*
 * Moves the game on by one month and then prepares the forces' turns. The date changes and its
 * events run first; the turn order, the random seed and the officers' records follow, so they
 * reflect what the events did. For the last of these the city lists are taken as the truth, and
 * the fields of the officers in them are rewritten to match.
 */
#include "calendar/month_step.h"

#include "calendar/court/court_events.h"
#include "calendar/event_chains.h"
#include "calendar/history/historical_events.h"
#include "calendar/objectives/ruler_objectives.h"
#include "core/game_observer.h"
#include "core/records/city.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/records/turn.h"
#include "core/rules/rosters.h"
#include "core/rules/territory.h"
#include "core/rules/turn_random.h"
#include "core/state/preferences.h"
#include "ui/main_screen/status_panel.h"
#include "ui/screen/palettes.h"

namespace tessaral {
namespace {

void RepairServingList(CityId city) {
    const OfficerId head = GetCityOfficerHead(city);
    if (IsNoOfficer(head)) return;
    // This must precede the loop, which gives each officer the city's owner as his force: without
    // it, the men of a force in an unowned city would lose their force.
    if (IsCityUnowned(city) && !IsNoForce(GetOfficerForce(head))) {
        TransferCity(city, GetOfficerForce(head));
        GetGameObserver().OnCityChangedHands(city);
    }
    for (OfficerId officer : ListOfficersFrom(head)) {
        ClearOfficerGovernor(officer);
        SetOfficerCity(officer, city);
        SetOfficerForce(officer, GetCityOwner(city));
    }
    SetOfficerGovernor(head);
}

}  // namespace

void RunMonthStep() {
    if (TestOptionFlag(Option::kResumeMonth)) return;
    AdvanceCalendar();
    BuildForceTurnOrder();
    ReseedTurnRandom();
    // Cleared after AdvanceCalendar, so the events of that first step still run with the flag set.
    ClearOptionFlag(Option::kNewGame);
    RebuildCityOfficerLists();
}

void AdvanceCalendar() {
    IncrementTurnCounter();
    const int month = AdvanceMonth();
    const bool new_year = month == 1;
    // With twelve months and four seasons this is month % 3 == 1, true in months 1, 4, 7 and 10,
    // so a new year is a new season too.
    const bool new_season = month % (kMonthsPerYear / kSeasonCount) == 1;
    if (new_year) IncrementYear();
    if (new_season) AdvanceSeason();

    RedrawStatusPanel(StatusPart::kDate);
    FadeToSeasonPalette();
    PlaySeasonMusic();

    RunMonthlyEvents();
    RunRulerEvents();
    if (new_season) RunSeasonalEvents();
    if (new_year) {
        RunYearlyEvents();
        UpdateRulerObjectives();
    }
    RunHistoricalEvents();
}

void RebuildCityOfficerLists() {
    for (CityId city : AllCities()) {
        RepairServingList(city);
        for (OfficerId head :
             {GetCityFreeOfficerHead(city), GetCityHiddenOfficerHead(city), GetCityTraineeHead(city)}) {
            for (OfficerId officer : ListOfficersFrom(head)) SetOfficerCity(officer, city);
        }
    }
}

}  // namespace tessaral
