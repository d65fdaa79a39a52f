/*
 * Carries out the player's personnel orders for the current force, chosen from a menu of four.
 * Each command first gathers the candidates and refuses if there are none, then lets the player
 * choose, and changes records only after that choice and any question that goes with it.
 * Appointing an adviser and dismissing an officer return true once done, whereas granting ranks
 * and replacing a governor return false even after a change.
 */
#include "strategy/commands/appointments.h"

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/turn.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "messages/commands/personnel.h"
#include "messages/commands/shared.h"
#include "strategy/commands/command_dialog.h"
#include "strategy/commands/refusal.h"
#include "strategy/rules/personnel.h"
#include "ui/dialogs/list_menu.h"
#include "ui/dialogs/speech_window.h"
#include "ui/tables/city_selection.h"
#include "ui/tables/rank_selection.h"

namespace tessaral {
namespace {

constexpr int kMenuWidth = 80;

bool CommandAppointAdvisor() {
    const ForceId force = CurrentForce();
    const OfficerList vassals = CollectForceOfficers(OfficerFilter::kVassals, force);
    if (vassals.empty()) return Refuse(msg::kNobodyToAdvise);
    const OfficerId officer = SelectOfficer(
        vassals, {FormatMessage(msg::kChooseAdviser), kOfficerLoyaltyColumns, OfficerColumn::kIntelligence});
    if (IsNoOfficer(officer)) return false;
    const OfficerId present = GetForceAdvisor(force);
    // Only pushing out a different adviser needs a yes. Choosing the present one again passes
    // without a question and counts as an appointment.
    if (!IsNoOfficer(present) && present != officer && !AskYesNo(FormatMessage(msg::kAskReplaceAdviser, officer))) {
        return false;
    }
    ShowOfficerSpeech(officer, FormatMessage(msg::kAdviserAppointed, officer, GetForceRuler(force)));
    SetForceAdvisor(force, officer);
    return true;
}

/// False when the player would rather keep the soldiers.
bool SetRankWithSoldierCheck(OfficerId officer, RankId rank) {
    // The question comes up only when the rank would cost soldiers, and a no leaves both rank and
    // soldiers untouched.
    if (CountSoldiersBeyondRank(officer, rank) > 0 && !AskYesNo("會失去一些士兵，\n可以嗎？"_big5)) return false;
    SetRankAndTrimSoldiers(officer, rank);
    return true;
}

/// Whoever loses his rank to the officer is asked about next, and so on, until a rank was free or nobody gets one.
void GrantRanksFrom(OfficerId officer) {
    // If A takes B's rank and B then takes a free one, the loop runs twice: first for A, then for
    // B.
    const ForceId force = CurrentForce();
    bool displaced = false;
    for (;;) {
        const RankId rank =
            SelectGeneralRank(force, ListRanksForFame(officer), FormatMessage(msg::kChooseRank, officer));
        // Choosing no rank for the first officer cancels everything. For a displaced one it is a
        // valid answer, and goes on to the soldier check because going without a rank may cost him
        // men.
        if (IsNoRank(rank) && !displaced) return;
        // The holder has to be looked up before the rank is given away, or the search could find
        // the new owner instead.
        const OfficerId holder = IsNoRank(rank) ? kNoOfficer : FindOfficerWithRank(force, rank);
        // After a no the rank list opens again for the same officer, so a displaced one is never
        // skipped.
        if (!SetRankWithSoldierCheck(officer, rank)) continue;
        // The chain ends when nobody else held the rank: it was free, it was already his, or he
        // got none.
        if (IsNoOfficer(holder) || holder == officer) return MarkOfficerInOpenTable(officer);

        // His soldiers are not asked about here but in the next round, against the rank he ends up
        // with.
        SetOfficerGeneralRank(holder, kNoRank);
        MarkOfficerInOpenTable(holder);
        officer = holder;
        displaced = true;
    }
}

bool CommandGrantTitle() {
    const OfficerList candidates =
        CollectForceOfficersKeyed(OfficerFilter::kServing, CurrentForce(), QualifiesForGeneralRank);
    if (candidates.empty()) return Refuse(msg::kNobodyForRank);
    const OfficerColumns columns =
        kOfficerLoyaltyColumns.With({OfficerColumn::kFame, OfficerColumn::kRank, OfficerColumn::kPromotable});
    // Ranks are granted from within the table, through the callback. Nothing comes back to tell
    // whether any changed, so the result is the same either way.
    BrowseOfficers(candidates, {FormatMessage(msg::kChooseGeneral), columns, OfficerColumn::kWar}, GrantRanksFrom);
    return false;
}

bool HasChoiceOfGovernor(CityId city) {
    const OfficerList officers = CollectCityOfficers(OfficerFilter::kServing, city);
    // The size test comes first, which also keeps front() from being called on an empty list. A
    // city whose list is headed by the ruler does not qualify.
    return officers.size() >= 2 && !IsOfficerRuler(officers.front());
}

bool CommandAppointGovernor() {
    const CityList cities = CollectForceCitiesKeyed(CityFilter::kOwn, CurrentForce(), HasChoiceOfGovernor);
    if (cities.empty()) return Refuse(msg::kNoGovernorToReplace);
    // Backing out of the officer list returns to the cities; backing out of the cities leaves the
    // command. The city list stays valid between rounds because nothing is changed before the
    // return.
    for (;;) {
        const CityId city = SelectCityFromTable(cities, {.title = FormatMessage(msg::kChooseGovernorCity)});
        if (IsNoCity(city)) return false;
        const OfficerId officer = SelectOfficer(
            CollectCityOfficers(OfficerFilter::kServing, city),
            {FormatMessage(msg::kChooseNewGovernor, city), kOfficerLoyaltyColumns, OfficerColumn::kLoyalty});
        if (IsNoOfficer(officer)) continue;
        // A no here ends the command too, without going back to the lists.
        if (AskYesNo("可以嗎？"_big5)) MakeGovernor(city, officer);
        return false;
    }
}

bool CommandDismissOfficer() {
    const ForceId force = CurrentForce();
    const OfficerId ruler = GetForceRuler(force);
    const OfficerList candidates =
        CollectForceOfficers(OfficerFilter::kVassals | OfficerFilter::kExceptGovernors, force);
    if (candidates.empty()) return Refuse(msg::kNobodyToDismiss);

    // Both lambdas hold this by reference, the field to enter the choice and the panel to show it,
    // so it has to live as long as the dialog runs.
    OfficerId officer;
    CommandDialog dialog;
    dialog.AddField(kTargetOfficerLabel, [&] {
        return Enter(officer,
                     SelectOfficer(candidates, {FormatMessage(msg::kChooseOfficerToDismiss), kOfficerLoyaltyColumns,
                                                OfficerColumn::kLoyalty, dialog.TableFlags()}));
    });
    const auto describe = [&] {
        constexpr int kHeight = 92;
        return ConditionsPanel{.speaker = officer,
                               .comment = FormatMessage(msg::kProtestDismissal, officer, ruler),
                               .values = {GetOfficerName(officer)},
                               .height = kHeight};
    };
    // Cancelling leaves here, before the officer is released.
    if (!dialog.Run(describe)) return false;

    // The release comes before either message, since its result decides between a speech by the
    // officer and a timed message.
    if (ReleaseFromForce(force, officer)) {
        ShowOfficerSpeech(officer, FormatMessage(msg::kOfficerDismissed, officer, ruler));
    } else {
        ShowTimedMessage(FormatMessage(msg::kAgentWentHome, officer, ruler));
    }
    return true;
}

}  // namespace

bool CommandAppointmentsMenu() {
    // The order must match the menu's rows below, as the chosen row is the index: row 2 appoints a
    // governor.
    constexpr bool (*kCommands[])() = {CommandAppointAdvisor, CommandGrantTitle, CommandAppointGovernor,
                                       CommandDismissOfficer};
    const std::optional<int> row =
        ShowListMenu({"參 謀"_big5, "將 軍"_big5, "太 守"_big5, "免 職"_big5}, {.minimum_width = kMenuWidth});
    // The test asks whether a row was chosen, not whether it is nonzero, so row 0 works and a
    // closed menu gives false without touching the array.
    return row && kCommands[*row]();
}

}  // namespace tessaral
