/*
 * Moves officers to another city or gives them a duty. A move needs a command left and goes
 * through a dialog with two fields, the second depending on the first, before MoveOfficersEffect
 * is applied. A duty needs neither: the candidates are gathered, narrowed to one city for local
 * offices, picked from a table and changed at once.
 */
#include "strategy/commands/postings.h"

#include "core/records/city.h"
#include "core/records/turn.h"
#include "core/rules/force_life.h"
#include "core/rules/queries.h"
#include "messages/commands/postings.h"
#include "messages/commands/shared.h"
#include "strategy/commands/command_dialog.h"
#include "strategy/commands/refusal.h"
#include "strategy/rules/moves.h"
#include "strategy/rules/personnel.h"
#include "ui/tables/city_selection.h"

namespace tessaral {
namespace {

/// In the order of the buttons.
constexpr Office kAssignableOffices[] = {Office::kMilitary,  Office::kPersonnel, Office::kDomestic,
                                         Office::kDiplomacy, Office::kPlots,     Office::kSpecial};

/// Soldiers are raised and fields tilled where the officer is, so those duties are dealt out city by city.
bool IsLocalOffice(Office office) { return office == Office::kMilitary || office == Office::kDomestic; }

/// Empty when the player cancels.
OfficerList ChooseOfficersOfOneCity(Office office, Duty present_duties) {
    const auto list = [=](CityId city) { return CollectCityOfficers(OfficerFilter::kVassals, city, present_duties); };
    // Cities where `list` finds nobody are left out, so a city the player picks yields at least
    // one officer and an empty result can stand for a cancelled table.
    const CityList cities =
        CollectForceCitiesKeyed(CityFilter::kOwn, CurrentForce(), [&](CityId city) { return !list(city).empty(); });
    // A cancelled table passes its no-city value straight to `list`, which relies on
    // CollectCityOfficers finding nobody there.
    return list(SelectCityFromTable(cities, {.title = FormatMessage(msg::kChooseDutyCity, GetOfficeName(office))}));
}

}  // namespace

bool CommandMoveOfficers() {
    const ForceId force = CurrentForce();
    if (!CheckCommandsLeft(force)) return false;
    const CityList sources = ListCitiesForTask(force, {kMoveVigour});
    if (sources.empty()) return Refuse(msg::kNoOfficerFit);
    const CityList targets = ListMoveTargets(force, sources);
    if (targets.empty()) return Refuse(msg::kNoCityToMoveTo);

    CityId target;
    OfficerList movers;
    CommandDialog dialog;
    dialog.AddField("移動目標"_big5, [&] {
        // Before the panel is up there is no earlier choice to return to, so a click outside may
        // cancel; afterwards the table is being reopened for a change.
        const TableFlag flags = dialog.IsPanelUp() ? TableFlag::kReopen : TableFlag::kCancelByOutsideClick;
        return Enter(target,
                     SelectCityFromTable(targets, {.title = FormatMessage(msg::kChooseMoveTarget), .flags = flags}),
                     FieldInput::kLeadsOn);
    });
    dialog.AddField("移動武將"_big5, [&] {
        // Worked out afresh each time, since who can move depends on the target just chosen. That
        // is also why the target field leads on to this one.
        const OfficerList candidates = ListMovableOfficers(target, sources);
        return EnterOfficers(
            movers, candidates, static_cast<int>(candidates.size()),
            {FormatMessage(msg::kChooseMovers, target), kOfficerTaskColumns.With({OfficerColumn::kCity}),
             OfficerColumn::kVigour, dialog.TableFlags()});
    });
    // Target and movers are reverted together, as the movers were picked to suit that target.
    dialog.RevertOnCancel(target, movers);
    const auto describe = [&] {
        return ConditionsPanel{.values = {GetCityName(target), Format("%u人"_big5, movers.size())}};
    };
    if (!dialog.Run(describe)) return false;

    MoveOfficersEffect(target, movers);
    return true;
}

bool CommandAssignDuty(int item) {
    // `item` must be 0..5. Item 2, for example, is the domestic office, which is local, so the
    // player is asked for a city before the officers.
    const Office office = kAssignableOffices[item];
    const bool special = office == Office::kSpecial;
    const Duty present_duties = AssignableOfficerFilter(GetOfficeDuty(office));
    // The whole force is searched first, so that a refusal comes before the player is asked for a
    // city.
    OfficerList candidates = CollectForceOfficers(OfficerFilter::kVassals, CurrentForce(), present_duties);
    if (candidates.empty()) return Refuse(special ? msg::kNobodyToRelieve : msg::kNobodyToAssign);
    if (IsLocalOffice(office)) candidates = ChooseOfficersOfOneCity(office, present_duties);
    // Candidates were found above, so an empty list here means the city table was cancelled, and
    // no message is shown.
    if (candidates.empty()) return false;

    const OfficerTableRequest request{
        special ? FormatMessage(msg::kChooseForSpecialDuty) : FormatMessage(msg::kChooseForDuty, GetOfficeName(office)),
        kOfficerAbilityColumns.With({OfficerColumn::kDuty}), OfficerColumn::kDuty};
    // A cancelled table becomes an empty list, so the loop below changes nobody and the command
    // gives false.
    const OfficerList chosen =
        SelectOfficersMulti(candidates, static_cast<int>(candidates.size()), request).value_or(OfficerList{});
    for (OfficerId officer : chosen) SetOfficerDuty(officer, GetOfficeDuty(office));
    return !chosen.empty();
}

}  // namespace tessaral
