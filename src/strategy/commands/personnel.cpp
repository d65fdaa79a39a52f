/*
 * Runs the personnel commands, from rewards and treasure to the sharing out of troops and
 * banquets, through the table behind CommandPersonnelGroup. That function does not look at the
 * remaining commands itself, so the check is left to the handlers. The usual path is to refuse
 * when there is nothing to choose from, to collect the choices in a CommandDialog whose callbacks
 * fill local variables, and then to apply the rule and let the officer react.
 * DistributeCityReserve also serves as the last step of raising soldiers, and therefore charges no
 * command.
 */
#include "strategy/commands/personnel.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/items.h"
#include "core/records/turn.h"
#include "core/rules/force_life.h"
#include "core/rules/queries.h"
#include "core/rules/standing.h"
#include "messages/commands/personnel.h"
#include "messages/commands/shared.h"
#include "strategy/commands/appointments.h"
#include "strategy/commands/command_dialog.h"
#include "strategy/commands/refusal.h"
#include "strategy/rules/personnel.h"
#include "ui/dialogs/list_menu.h"
#include "ui/dialogs/number_pad.h"
#include "ui/dialogs/speech_window.h"
#include "ui/dialogs/treasure_menu.h"
#include "ui/scenes/animation_player.h"
#include "ui/tables/city_selection.h"
#include "ui/tables/troop_table.h"

namespace tessaral {
namespace {

constexpr int kMaxReward = 2000;
constexpr int kTreasureMenuWidth = 72;
constexpr std::string_view kTreasureLabel = "  寶物  "_big5;

OfficerList ListVassals(const OfficerKey& wanted) {
    return CollectForceOfficersKeyed(OfficerFilter::kVassals, CurrentForce(), wanted);
}

OfficerId SelectVassal(const OfficerList& vassals, Message<> title, TableFlag flags) {
    return SelectOfficer(vassals, {FormatMessage(title), kOfficerLoyaltyColumns.With({OfficerColumn::kTreasures}),
                                   OfficerColumn::kLoyalty, flags});
}

// The ruler is looked up at the moment of the call, so this has to run while the officer still
// serves him.
void SayToRuler(OfficerId officer, Message<2> line) {
    ShowOfficerSpeech(officer, FormatMessage(line, officer, GetOfficerRuler(officer)));
}

bool CommandRewardGold() {
    if (!CheckCommandsLeft(CurrentForce())) return false;
    // A force with 3500 gold may give 2000, one with 800 may give 800. Zero is refused below,
    // since the number pad starts at 1.
    const int most = std::min(GetForceGold(CurrentForce()), kMaxReward);
    if (most == 0) return Refuse(msg::kNoGoldToReward);
    // Officers whose loyalty is already at its maximum are not offered.
    const OfficerList vassals = ListVassals([](OfficerId vassal) { return GetOfficerLoyalty(vassal) != kMaxLoyalty; });
    if (vassals.empty()) return Refuse(msg::kNobodyToReward);

    // The dialog's callbacks write to these variables and its preview reads them, all by
    // reference, so they must outlive dialog.Run.
    OfficerId officer;
    int gold = 0;
    CommandDialog dialog;
    dialog.AddField(kTargetOfficerLabel, [&] {
        return Enter(officer, SelectVassal(vassals, msg::kChooseOfficerToReward, dialog.TableFlags()));
    });
    dialog.AddField(kGoldLabel, [&] {
        return Enter(gold, AskNumber({.minimum = 1, .maximum = most, .title = FormatMessage(msg::kHowMuchReward)}));
    });
    if (!dialog.Run([&] { return ConditionsPanel{.values = {GetOfficerName(officer), std::to_string(gold)}}; }))
        return false;

    // Both branches end in true: a reward that leaves the officer unmoved is still a command
    // carried out. The loyalty shown is read after the gift and is thus the new value.
    if (GiveGoldReward(officer, gold)) {
        SayToRuler(officer, msg::kThanksForReward);
        ShowSuccessMessage(msg::kLoyaltyRose, GetOfficerLoyalty(officer));
    } else {
        SayToRuler(officer, msg::kUnmovedByReward);
        ShowMessageNumber(msg::kLoyaltyUnchanged);
    }
    return true;
}

// The kind of item matters only if something was exchanged. Ordinary and special books share a
// line, and whatever is neither book nor weapon gets the line for horses.
Message<2, 0, std::string_view> ChooseTreasureThanks(ItemId item, bool exchanged) {
    if (!exchanged) return msg::kThanksForTreasure;
    const ItemSet bit = GetItemBit(item);
    if ((bit & (kBookItems | kSpecialBookItems)) != 0) return msg::kBookExchanged;
    return (bit & kWeaponItems) != 0 ? msg::kWeaponExchanged : msg::kHorseExchanged;
}

bool CommandGiveTreasure() {
    const ForceId force = CurrentForce();
    const OfficerId ruler = GetForceRuler(force);
    // The seal is left out here, so it cannot be given away, whereas CommandConfiscateTreasure
    // does list it.
    const ItemList treasures = ListOfficerItems(ruler, /*with_seal=*/false);
    if (treasures.empty()) return Refuse(msg::kNoTreasureToGive);
    const OfficerList vassals = ListVassals([](OfficerId vassal) { return !IsSpecialPerson(vassal); });
    if (vassals.empty()) return Refuse(msg::kNobodyToGiveTo);

    OfficerId officer;
    ItemId item;
    CommandDialog dialog;
    dialog.AddField(kTargetOfficerLabel, [&] {
        return Enter(officer, SelectVassal(vassals, msg::kChooseTreasureReceiver, dialog.TableFlags()));
    });
    // The treasures are the ruler's and the same for every receiver, so neither field depends on
    // the other, and no revert is needed as it is in confiscation.
    dialog.AddField(kTreasureLabel, [&] { return Enter(item, PickTreasureFromList(treasures)); });
    if (!dialog.Run([&] { return ConditionsPanel{.values = {GetOfficerName(officer), GetItemName(item)}}; }))
        return false;

    // The reply depends on whether the officer handed something back, which is known only once the
    // gift has been made.
    const bool exchanged = GiveTreasure(force, officer, item);
    ShowOfficerSpeech(officer, FormatMessage(ChooseTreasureThanks(item, exchanged), officer, ruler, GetItemName(item)));
    return true;
}

// The officer himself protests in the preview, before the player has confirmed anything.
ConditionsPanel DescribeConfiscation(OfficerId officer, ItemId item) {
    return {.speaker = officer,
            .comment = FormatMessage(msg::kProtestConfiscation, officer, GetOfficerRuler(officer)),
            .values = {GetOfficerName(officer), GetItemName(item)}};
}

// Only owners of at least one item are listed, so the treasure list that follows has something in
// it.
bool CommandConfiscateTreasure() {
    const OfficerList owners =
        ListVassals([](OfficerId vassal) { return !IsSpecialPerson(vassal) && GetOfficerItemSet(vassal) != 0; });
    if (owners.empty()) return Refuse(msg::kNobodyOwnsTreasure);

    OfficerId officer;
    ItemId item;
    CommandDialog dialog;
    dialog.AddField(kTargetOfficerLabel, [&] {
        return Enter(officer, SelectVassal(owners, msg::kChooseTreasureOwner, dialog.TableFlags()),
                     FieldInput::kLeadsOn);
    });
    // The list is built anew each time the field is entered, because it belongs to the officer
    // chosen at that moment.
    dialog.AddField(kTreasureLabel,
                    [&] { return Enter(item, PickTreasureFromList(ListOfficerItems(officer, /*with_seal=*/true))); });
    // Puts the earlier officer back if the choice of treasure is cancelled, so that the item shown
    // still belongs to the officer shown.
    dialog.RevertOnCancel(officer);
    if (!dialog.Run([&] { return DescribeConfiscation(officer, item); })) return false;

    // The officer speaks before the rule runs, because the confiscation may make him leave the
    // force, and SayToRuler needs his ruler.
    SayToRuler(officer, msg::kTreasureSurrendered);
    ShowMessageNumber(msg::kTreasureConfiscated);
    if (ConfiscateTreasure(CurrentForce(), officer, item)) ShowMessageNumber(msg::kOfficerLeftForce, officer);
    return true;
}

// The check for remaining commands covers both handlers, neither of which makes it. Closing the
// menu returns before that check.
bool CommandTreasureMenu() {
    const std::optional<int> row = ShowListMenu({"授與"_big5, "沒收"_big5}, {.minimum_width = kTreasureMenuWidth});
    if (!row || !CheckCommandsLeft(CurrentForce())) return false;
    return *row == 0 ? CommandGiveTreasure() : CommandConfiscateTreasure();
}

bool CommandDistributeReserve() {
    const ForceId force = CurrentForce();
    if (!CheckCommandsLeft(force)) return false;
    const CityList cities = CollectForceCitiesKeyed(CityFilter::kOwn, force, [](CityId city) {
        // A city without a reserve still qualifies if its officers lead soldiers, as those can be
        // shared out differently.
        return GetCityReserve(city) > 0 || SumCityOfficerSoldiers(city) > 0;
    });
    if (cities.empty()) return Refuse(msg::kNoSoldiersToDistribute);

    const CityId city = SelectCityFromTable(cities, {.title = FormatMessage(msg::kChooseReserveCity)});
    // Nothing has been raised beforehand, so cancelling is allowed here and costs no command.
    if (IsNoCity(city) || !DistributeCityReserve(city, /*allow_cancel=*/true)) return false;
    // Charged here and not in DistributeCityReserve, which would otherwise charge again when it
    // ends a conscription or a call for volunteers.
    UseForceCommands(force, 1);
    return true;
}

// Used both to pick the cities and to fill the guest table, so a city that is offered has at least
// one officer to invite.
OfficerList ListPossibleGuests(CityId city) {
    return CollectCityOfficersKeyed(OfficerFilter::kAvailable, city,
                                    [](OfficerId officer) { return GetOfficerAilment(officer) == 0; });
}

ConditionsPanel DescribeBanquet(CityId city, int guests) {
    return {.values = {GetCityName(city), std::to_string(guests), std::to_string(guests * kBanquetGoldPerGuest),
                       std::to_string(guests * kBanquetProvisionsPerGuest)},
            .notes = {{{88, 92}, std::string("金"_big5)}, {{88, 120}, std::string("軍糧"_big5)}}};
}

// The number of drunkards picks the dialogue, and drunkards[i] speaks line i, so there may be no
// more than three. With two, the first addresses the second in kDrinkingMatch, and the second
// answers with kNoOfficer as the next speaker.
void PlayBanquet(const OfficerList& drunkards) {
    // By the number of drunkards. Each line may address the next speaker.
    const std::vector<Message<2>> dialogues[] = {{},
                                                 {msg::kDrunkAlone},
                                                 {msg::kDrinkingMatch, msg::kDrinkingMatchTaken},
                                                 {msg::kDrunkenBoast, msg::kDrunkenRetort, msg::kDrunkenPeacemaker}};
    const std::size_t count = drunkards.size();
    // Skipping may end the whole scene only if nobody has a speech; otherwise it stops at the next
    // event, so that no line is lost.
    AnimationPlayer player(Scene::kBanquet, count == 0 ? SkipMode::kEndScene : SkipMode::kToNextEvent);
    for (std::size_t i = 0; i < count; ++i) {
        player.Run();
        const OfficerId next = i + 1 < count ? drunkards[i + 1] : kNoOfficer;
        ShowOfficerSpeech(drunkards[i], FormatMessage(dialogues[count][i], drunkards[i], next));
    }
    player.RunToEnd();
    if (count == 0) ShowSuccessMessage(msg::kBanquetEnjoyed);
}

bool CommandBanquet() {
    const ForceId force = CurrentForce();
    if (!CheckCommandsLeft(force)) return false;
    // Whole guests that the gold pays for; the next line does the same for provisions. Either one
    // at zero is refused, with its own reason.
    const int paid_for = GetForceGold(force) / kBanquetGoldPerGuest;
    const int fed = GetForceProvisions(force) / kBanquetProvisionsPerGuest;
    if (paid_for == 0) return Refuse(msg::kNoGoldForBanquet);
    if (fed == 0) return Refuse(msg::kNoProvisionsForBanquet);
    const CityList cities =
        CollectForceCitiesKeyed(CityFilter::kOwn, force, [](CityId city) { return !ListPossibleGuests(city).empty(); });
    if (cities.empty()) return Refuse(msg::kNoCityForBanquet);

    CityId city;
    OfficerList guests;
    CommandDialog dialog;
    dialog.AddField(kTargetCityLabel, [&] {
        const CityTableRequest request{.title = FormatMessage(msg::kChooseBanquetCity), .flags = dialog.TableFlags()};
        return Enter(city, SelectCityFromTable(cities, request), FieldInput::kLeadsOn);
    });
    dialog.AddField("參加武將"_big5, [&] {
        const OfficerList candidates = ListPossibleGuests(city);
        // The scarcest of the three sets the limit: gold for 7, provisions for 5 and 9 candidates
        // allow 5 guests.
        return EnterOfficers(guests, candidates, std::min({paid_for, fed, static_cast<int>(candidates.size())}),
                             {FormatMessage(msg::kChooseGuests), kOfficerTaskColumns.With({OfficerColumn::kLoyalty}),
                              OfficerColumn::kVigour, dialog.TableFlags()});
    });
    dialog.RevertOnCancel(city);
    if (!dialog.Run([&] { return DescribeBanquet(city, static_cast<int>(guests.size())); })) return false;

    // The effects are applied first, as the argument, and yield the drunkards; the scene then only
    // shows what has already happened.
    PlayBanquet(HoldBanquetEffect(force, guests));
    return true;
}

constexpr bool (*kPersonnelItemTable[])() = {CommandRewardGold, CommandTreasureMenu, CommandAppointmentsMenu,
                                             CommandDistributeReserve, CommandBanquet};

}  // namespace

// `item` is used as an index without adjustment, so it must lie in 0..4 and follow the order of
// the table.
bool CommandPersonnelGroup(int item) { return kPersonnelItemTable[item](); }

// With `allow_cancel` false the callers ignore the result; CommandDistributeReserve relies on it
// to tell whether a command was used.
bool DistributeCityReserve(CityId city, bool allow_cancel) {
    return RunTroopTable(city, allow_cancel, CollectCityOfficers(OfficerFilter::kServing, city));
}

}  // namespace tessaral
