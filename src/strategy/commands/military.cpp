/*
 * Carries out the player's military commands, which CommandMilitaryGroup reaches through a table
 * once it knows that the force has commands left. Each one refuses early if no city qualifies,
 * lets the player choose a city and then an officer from it, and calls the rule that changes the
 * game only after the last choice, so backing out returns false before anything has happened.
 * Conscription and volunteering share RaiseSoldiers and differ only in their RaisingCommand
 * record. Both end by sharing out the city's reserve among its officers.
 */
#include "strategy/commands/military.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/turn.h"
#include "core/rules/force_life.h"
#include "core/rules/queries.h"
#include "core/rules/territory.h"
#include "messages/commands/military.h"
#include "strategy/commands/command_dialog.h"
#include "strategy/commands/personnel.h"
#include "strategy/commands/refusal.h"
#include "strategy/rules/advice.h"
#include "strategy/rules/plunder.h"
#include "strategy/rules/soldiers.h"
#include "strategy/rules/tasks.h"
#include "ui/dialogs/number_pad.h"
#include "ui/dialogs/speech_window.h"
#include "ui/scenes/animation_player.h"
#include "ui/tables/city_selection.h"

namespace tessaral {
namespace {

OfficerId SelectMilitaryOfficer(CityId city, int vigour, Message<> title, OfficerColumn sort,
                                TableFlag flags = TableFlag::kNone) {
    return SelectOfficer(ListCityOfficersForTask(city, {vigour, Duty::kMilitary, TiredOfficers::kMarked}),
                         {FormatMessage(title), kOfficerTaskColumns, sort, flags});
}

// The pad starts at the maximum, so confirming at once takes everything the city can give. The
// range 1..most needs a `most` of at least 1.
bool Conscript(CityId city, OfficerId officer, int most) {
    const std::optional<int> amount =
        AskNumber({.minimum = 1, .maximum = most, .initial = most, .title = FormatMessage(msg::kHowManyConscripts)});
    if (!amount) return false;
    PlayCommandAnimation(Scene::kConscription);
    RaiseSoldiersFromPopulation(CurrentForce(), city, officer, *amount);
    // The soldiers have already been raised, so the table may not be cancelled any more.
    DistributeCityReserve(city, /*allow_cancel=*/false);
    return true;
}

/// The more come, the longer the queue.
void PlayVolunteerScene(int volunteers) {
    constexpr int kVolunteersPerActor = 2000;
    constexpr int kActorCounts[] = {kFewestVolunteerActors, 7, 8, 9, kMostVolunteerActors};
    // Every 2000 volunteers move one step along the table: 5000 give index 2 and thus 8 actors.
    // From 8000 on, the index stays at 4, the last entry.
    const int shown = kActorCounts[std::min<int>(volunteers / kVolunteersPerActor, std::size(kActorCounts) - 1)];
    AnimationPlayer player(Scene::kVolunteers, SkipMode::kEndScene);
    // The scene is laid out for the longest queue, so the surplus actors at its end are hidden
    // before it runs. With 8 shown, hiding starts at actor 8.
    for (int actor = shown; actor < kMostVolunteerActors; ++actor) player.SetActorLook(actor, ActorLook::kHidden);
    player.RunToEnd();
}

// The amount is bounded by gold and not by the population, so `most` goes unused; it is there to
// fit RaisingCommand::finish. Once the gold is entered the command counts as carried out, even if
// nobody enlists.
bool CallForVolunteers(CityId city, OfficerId officer, int /*most*/) {
    const ForceId force = CurrentForce();
    const std::optional<int> gold = AskNumber({.minimum = 1,
                                               .maximum = std::min(GetForceGold(force), kMaxVolunteerGold),
                                               .title = FormatMessage(msg::kHowMuchForVolunteers)});
    if (!gold) return false;
    // The queue is sized by the forecast of VolunteerCount, before anything is paid. The message
    // afterwards goes by what HireVolunteers returns.
    PlayVolunteerScene(VolunteerCount(force, officer, *gold));
    if (const int volunteers = HireVolunteers(force, city, officer, *gold); volunteers > 0) {
        ShowSuccessMessage(msg::kVolunteersEnlisted, volunteers);
        DistributeCityReserve(city, /*allow_cancel=*/false);
    } else {
        ShowMessageNumber(msg::kNoVolunteers);
    }
    return true;
}

// What sets one way of raising soldiers apart from the other: the levy checked by the rules, the
// wording, the ability by which officers are sorted, and the last step.
struct RaisingCommand {
    Levy levy;
    Message<> no_city;
    Message<> city_title;
    Message<> officer_title;
    OfficerColumn sort;
    /// Asks for the amount and carries it out; `most` is the city's limit of conscripts.
    bool (*finish)(CityId city, OfficerId officer, int most);
};

constexpr RaisingCommand kConscription{Levy::kConscripts,       msg::kNoCityToConscript, msg::kChooseConscriptionCity,
                                       msg::kChooseConscriptor, OfficerColumn::kWar,     Conscript};
constexpr RaisingCommand kVolunteering{Levy::kVolunteers,         msg::kNoCityForVolunteers,
                                       msg::kChooseVolunteerCity, msg::kChooseVolunteerOfficer,
                                       OfficerColumn::kCharm,     CallForVolunteers};

// The order of the checks decides which refusal the player sees: gold first, then provisions, and
// the lack of a suitable city last.
bool RaiseSoldiers(const RaisingCommand& command) {
    const RaiseFunds funds = CheckRaiseFunds(CurrentForce(), command.levy);
    if (funds == RaiseFunds::kNoGold) return Refuse(msg::kNoGoldToRaise);
    if (funds == RaiseFunds::kNoProvisions) return Refuse(msg::kNoProvisionsToRaise);
    const CityList cities = ListRaiseCities(CurrentForce());
    if (cities.empty()) return Refuse(command.no_city);

    const CityId city = SelectCityFromTable(cities, {.title = FormatMessage(command.city_title)});
    if (IsNoCity(city)) return false;
    // Worked out for both levies, although only Conscript uses it.
    const int most = ConscriptionLimit(city, command.levy).largest_amount;
    const OfficerId officer = SelectMilitaryOfficer(city, kDrillVigour, command.officer_title, command.sort);
    // The short circuit keeps `finish` from running without an officer. Cancelling the amount
    // inside `finish` gives false as well.
    return !IsNoOfficer(officer) && command.finish(city, officer, most);
}

bool CommandConscript() { return RaiseSoldiers(kConscription); }

bool CommandRecruitVolunteers() { return RaiseSoldiers(kVolunteering); }

bool CommandTrainTroops() {
    const CityList cities = ListTrainingCities(CurrentForce());
    if (cities.empty()) return Refuse(msg::kNoCityToTrain);
    const CityId city = SelectCityFromTable(cities, {.title = FormatMessage(msg::kChooseTrainingCity)});
    if (IsNoCity(city)) return false;
    const OfficerId leader = SelectMilitaryOfficer(city, kDrillVigour, msg::kChooseDrillmaster, OfficerColumn::kWar);
    if (IsNoOfficer(leader)) return false;

    TrainOfficerTroops(city, leader);
    ShowSuccessMessage(msg::kTroopsTrained);
    return true;
}

// The values follow the order in which CommandPlunder adds its fields: city, then officer.
ConditionsPanel FillPlunderPreview(CityId city, OfficerId officer) {
    const OfficerId adviser = GetUsableAdvisor(CurrentForce());
    return {.speaker = adviser,
            .comment = FormatAdviserComment(msg::kPlunderAdvice, city, adviser, officer, GetOfficerRuler(officer)),
            .values = {GetCityName(city), GetOfficerName(officer)}};
}

// Names only what was taken: no gold and 300 provisions gives the single-item message for "軍糧". If
// both are zero, the first test wins and the message reports 0 provisions.
std::string DescribePlunder(OfficerId ruler, const Plunder& taken) {
    if (taken.gold == 0) return FormatMessage(msg::kPlunderedOne, ruler, "軍糧"_big5, taken.provisions);
    if (taken.provisions == 0) return FormatMessage(msg::kPlunderedOne, ruler, "金"_big5, taken.gold);
    return FormatMessage(msg::kPlunderedBoth, ruler, taken.gold, taken.provisions);
}

bool CommandPlunder() {
    const ForceId force = CurrentForce();
    // Both stores must be full for a refusal. With gold at its maximum but room for provisions,
    // plundering is still allowed.
    if (GetForceGold(force) >= kMaxGold && GetForceProvisions(force) >= kMaxProvisions) return Refuse(msg::kStoresFull);
    const CityList cities = CollectForceCitiesKeyed(CityFilter::kOwn, force, CanPlunderCity);
    if (cities.empty()) return Refuse(msg::kNoCityToPlunder);

    CityId city;
    OfficerId officer;
    CommandDialog dialog;
    dialog.AddField(kTargetCityLabel, [&] {
        const CityTableRequest request{.title = FormatMessage(msg::kChoosePlunderCity), .flags = dialog.TableFlags()};
        // The officers offered next come from this city, so a new city has to lead on to a new
        // choice of officer.
        return Enter(city, SelectCityFromTable(cities, request), FieldInput::kLeadsOn);
    });
    dialog.AddField(kActingOfficerLabel, [&] {
        return Enter(officer, SelectMilitaryOfficer(city, kPlunderVigour, msg::kChoosePlunderer, OfficerColumn::kWar,
                                                    dialog.TableFlags()));
    });
    // Cancelling the officer after switching cities must not leave the new city paired with an
    // officer of the old one.
    dialog.RevertOnCancel(city);
    if (!dialog.Run([&] { return FillPlunderPreview(city, officer); })) return false;

    PlayCommandAnimation(Scene::kPlunder);
    const Plunder taken = PlunderCity(city, officer);
    ShowOfficerSpeech(officer, FormatMessage(msg::kPlunderDone, officer));
    ShowOkMessage(DescribePlunder(GetForceRuler(force), taken));
    return true;
}

// The positions are the `item` numbers of CommandMilitaryGroup, so a change of order here must be
// matched in the menu.
constexpr bool (*kMilitaryItemTable[])() = {CommandConscript, CommandRecruitVolunteers, CommandTrainTroops,
                                            CommandPlunder};

}  // namespace

// `item` indexes the table directly and must lie in 0..3. Without commands left, no handler is
// started.
bool CommandMilitaryGroup(int item) { return CheckCommandsLeft(CurrentForce()) && kMilitaryItemTable[item](); }

}  // namespace tessaral
