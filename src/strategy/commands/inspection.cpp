/*
 * Carries out the inspection command, from choosing a city and an inspector to the event he meets
 * there. The dialog's fields and its description share one Inspection by reference, so whatever a
 * field enters shows up in the panel and in the next field's list. Once the dialog is confirmed,
 * the animation plays, an event is chosen and played, and its bonus goes into finishing the
 * inspection.
 */
#include "strategy/commands/inspection.h"

#include "core/records/city.h"
#include "core/records/officer.h"
#include "core/records/turn.h"
#include "core/rules/force_life.h"
#include "core/rules/queries.h"
#include "core/rules/territory.h"
#include "messages/commands/inspection.h"
#include "strategy/commands/command_dialog.h"
#include "strategy/commands/inspection_events.h"
#include "strategy/commands/refusal.h"
#include "strategy/rules/advice.h"
#include "ui/dialogs/message_box.h"
#include "ui/scenes/animation_player.h"
#include "ui/tables/city_selection.h"
#include "ui/tables/officer_selection.h"

namespace tessaral {
namespace {

OfficerId SelectInspector(CityId city, TableFlag flags) {
    return SelectOfficer(ListInspectors(city, TiredOfficers::kMarked),
                         {FormatMessage(msg::kInspectorTitle), kOfficerTaskColumns, OfficerColumn::kCharm, flags});
}

/// Another city needs another inspector; backing out of that choice leads to the cities again.
FieldInput AskCity(const CityList& cities, Inspection& visit, const CommandDialog& dialog) {
    const CityId city =
        SelectCityFromTable(cities, {.title = FormatMessage(msg::kInspectionCityTitle), .flags = dialog.TableFlags()});
    // The city alone is entered when the choice was cancelled, when the panel is not up, or when
    // the city stays the same. In the remaining case the officer already entered was picked for
    // the old city, so a new one is needed.
    if (IsNoCity(city) || !dialog.IsPanelUp() || city == visit.city) return Enter(visit.city, city);
    const OfficerId inspector = SelectInspector(city, dialog.TableFlags());
    // The visit is still untouched here. City and officer are replaced together below, so they
    // cannot end up mismatched.
    if (IsNoOfficer(inspector)) return FieldInput::kAskAgain;
    visit = {city, inspector};
    return FieldInput::kEntered;
}

ConditionsPanel DescribeInspection(const Inspection& visit) {
    const OfficerId adviser = GetUsableAdvisor(CurrentForce());
    return {adviser,
            FormatAdviserComment(msg::kInspectionAdvice, visit.city, adviser, visit.officer),
            {GetCityName(visit.city), GetOfficerName(visit.officer)}};
}

}  // namespace

bool CommandInspectCity() {
    if (!CheckCommandsLeft(CurrentForce())) return false;
    const CityList cities = CollectForceCitiesKeyed(CityFilter::kOwn, CurrentForce(), IsInspectableCity);
    if (cities.empty()) return Refuse(msg::kNoCityToInspect);

    Inspection visit;
    CommandDialog dialog(BackSteps::kToPreviousField);
    dialog.AddField(kTargetCityLabel, [&] { return AskCity(cities, visit, dialog); });
    dialog.AddField(kActingOfficerLabel,
                    [&] { return Enter(visit.officer, SelectInspector(visit.city, dialog.TableFlags())); });
    if (!dialog.Run([&] { return DescribeInspection(visit); })) return false;

    PlayCommandAnimation(PickScene(Scene::kInspectMarket, Scene::kInspectVillage));
    // Works from the inside out: the event is chosen, then played with the player's decisions, and
    // its bonus is handed to FinishInspection.
    FinishInspection(visit, RunInspectionEvent(visit, ChooseInspectionEvent(visit)));
    return true;
}

}  // namespace tessaral
