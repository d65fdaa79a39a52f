/*
 * Plays the event that an inspector meets in a city. PlayEvent picks a handler, which lets the
 * people speak, asks the player for a decision, has the rules carry it out and gives back an
 * Outcome. Where the spoken text depends on the result, the rule runs before the speech.
 * RunInspectionEvent then shows the closing box and passes on the bonus. An event without an
 * Outcome ends with a plain report and no bonus.
 */
#include "strategy/commands/inspection_events.h"

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/rules/territory.h"
#include "framework/text/big5.h"
#include "messages/commands/inspection.h"
#include "ui/dialogs/list_menu.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/number_pad.h"
#include "ui/dialogs/speech_window.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

constexpr OfficerId kSpokesman = kGenericCommoner1;
constexpr OfficerId kAnsweringTownsman = kGenericCommoner3;
constexpr OfficerId kAskingTownsman = kGenericCommoner4;
// Loyalty 59 still counts as restless, 60 as content. It decides the wording of the question in
// RunProvisionsRequest.
constexpr int kContentedLoyalty = 60;

/// How an event went: the sound of its result box, and the experience that it adds.
struct Outcome {
    // Empty for a result that is neither good nor bad, as when granted provisions fail to impress.
    std::optional<SoundEffect> sound;
    int bonus = 0;
};

Outcome GoodOutcome(int bonus = 0) { return {SoundEffect::kSuccess, bonus}; }
// Bad concerns the sound alone; such an outcome can still carry a bonus, as in RunTalks.
Outcome BadOutcome(int bonus = 0) { return {SoundEffect::kFailure, bonus}; }

// The spokesman speaks, while the visiting officer fills the placeholder in his line.
void PeopleSay(const Inspection& visit, Message<1> line) {
    ShowOfficerSpeech(kSpokesman, FormatMessage(line, visit.officer));
}
void OfficerSays(const Inspection& visit, Message<1> line) {
    ShowOfficerSpeech(visit.officer, FormatMessage(line, visit.officer));
}
void Narrate(Message<> text, std::optional<SoundEffect> sound = std::nullopt) {
    ShowTimedMessage(FormatMessage(text), sound);
}

/// The people wait for an answer, so the menu cannot be cancelled.
std::size_t Choose(std::span<const std::string_view> rows, std::optional<Point> position = std::nullopt) {
    // The menu is opened as not cancellable, so row 0 merely stands in for an empty result.
    return ShowListMenu(rows, {.cancellable = false, .position = position}).value_or(0);
}

// The amount runs from 1 to the alms limit of the city and kind. The fallback of 1 equals the
// minimum, so it stays within that range.
int AskAmount(CityId city, GiftKind kind) {
    const std::string title = FormatMessage(msg::kAlmsAmountTitle);
    return AskNumber(
               {.minimum = 1, .maximum = GetAlmsLimit(city, kind), .initial = 1, .cancellable = false, .title = title})
        .value_or(1);
}

// What the people say about one disaster. The table below is indexed by the event's number, so its
// rows must keep the order of the enum, and an event without a row must not get that far.
struct ReliefLines {
    Message<1> plea;
    Message<1> thanks_for_gold;
    Message<1> thanks_for_provisions;
};

/// By InspectionEvent.
constexpr ReliefLines kReliefLines[] = {
    {msg::kLocustPlea, msg::kLocustThanksForGold, msg::kLocustThanksForGrain},
    {msg::kPlaguePlea, msg::kPlagueThanksForGold, msg::kPlagueThanksForGrain},
    {msg::kFaminePlea, msg::kFamineThanksForGold, msg::kFamineThanksForGrain},
    {msg::kFloodPlea, msg::kStormThanksForGold, msg::kStormThanksForGrain},
};

Message<1> GetPlea(CityId city, InspectionEvent disaster) {
    // Storm relief covers three cases. A flood alone takes the plea from the table, while a
    // typhoon, with or without a flood, has a plea of its own.
    if (disaster != InspectionEvent::kStormRelief || !HasCityTyphoon(city))
        return kReliefLines[ToNumber(disaster)].plea;
    return HasCityFlood(city) ? msg::kFloodAndTyphoonPlea : msg::kTyphoonPlea;
}

ReliefAction ChooseReliefAction(CityId city, InspectionEvent disaster) {
    constexpr std::string_view kRowFormats[] = {"施捨黃金(%lu)"_big5, "施捨軍糧(%lu)"_big5, " 治　水 "_big5,
                                                " 鼓　勵 "_big5};
    // The city and disaster decide which actions are offered, so a menu row is a position in this
    // list and not an action's number. If provisions and encouragement were the two on offer, row
    // 1 would be encouragement.
    const std::vector<ReliefAction> actions = ListReliefActions(city, disaster);
    std::vector<std::string> rows;
    for (ReliefAction action : actions)
        rows.push_back(Format(kRowFormats[ToNumber(action)], GetReliefCost(city, action)));
    // The menu gets views into the strings in rows, which therefore have to outlive the call.
    return actions[Choose(std::vector<std::string_view>(rows.begin(), rows.end()))];
}

Outcome RunDisasterRelief(const Inspection& visit, InspectionEvent disaster) {
    PeopleSay(visit, GetPlea(visit.city, disaster));
    const ReliefAction action = ChooseReliefAction(visit.city, disaster);
    const ReliefLines& lines = kReliefLines[ToNumber(disaster)];
    // Thanks for gold and provisions depend on the disaster; the other two actions have one line
    // for all disasters.
    switch (action) {
        case ReliefAction::kGold: PeopleSay(visit, lines.thanks_for_gold); break;
        case ReliefAction::kProvisions: PeopleSay(visit, lines.thanks_for_provisions); break;
        case ReliefAction::kFloodControl: PeopleSay(visit, msg::kThanksForDykes); break;
        case ReliefAction::kEncourage: OfficerSays(visit, msg::kInspectorEncourages); break;
    }
    // The relief is given after the speeches, and what GiveRelief returns becomes the bonus.
    return GoodOutcome(GiveRelief(visit, disaster, action));
}

using Choice = Outcome (*)(const Inspection&);

Outcome RunEndFestival(const Inspection& visit) {
    OfficerSays(visit, msg::kInspectorEndsFestival);
    PeopleSay(visit, msg::kPeopleResentEnding);
    // EndFestival runs while this line is being formatted, because the line quotes its result.
    // Removing the speech would also remove the effect.
    ShowOfficerSpeech(visit.officer, FormatMessage(msg::kFestivalGrainSeized, EndFestival(visit)));
    return BadOutcome();
}

Outcome RunJoinFestival(const Inspection& visit) {
    OfficerSays(visit, msg::kInspectorJoinsFestival);
    PeopleSay(visit, msg::kPeopleCheerInspector);
    return GoodOutcome(JoinFestival(visit));
}

Outcome RunWatchFestival(const Inspection& visit) {
    Narrate(msg::kFestivalWatched);
    return GoodOutcome(WatchFestival(visit));
}

Outcome RunHarvestFestival(const Inspection& visit) {
    // Handlers and menu rows run in parallel, so both must be reordered together: row 2 is
    // watching and calls RunWatchFestival.
    constexpr Choice kFestivalChoiceTable[] = {RunEndFestival, RunJoinFestival, RunWatchFestival};
    constexpr std::string_view kFestivalRows[] = {"結　束"_big5, "參　加"_big5, "參　觀"_big5};
    Narrate(msg::kFestivalSighted);
    PeopleSay(visit, msg::kFestivalInvitation);
    return kFestivalChoiceTable[Choose(kFestivalRows)](visit);
}

Outcome RunTalks(const Inspection& visit) {
    const BanditsOutcome talks = TalkToBandits(visit);
    // Both lines share one message type, so the number of recruits is passed even when the talks
    // fail.
    const Message<1, 0, int> line = talks.succeeded ? msg::kBanditsTalkedOver : msg::kBanditsWouldNotTalk;
    ShowOfficerSpeech(visit.officer, FormatMessage(line, visit.officer, talks.recruits));
    Narrate(talks.succeeded ? msg::kPeopleResentAmnesty : msg::kPeopleScornTalks);
    // Bad even when the talks succeed, because the people resent the amnesty too. The bonus counts
    // all the same.
    return BadOutcome(talks.bonus);
}

Outcome RunSuppression(const Inspection& visit) {
    const BanditsOutcome fight = SuppressBandits(visit);
    OfficerSays(visit, fight.succeeded ? msg::kBanditsRouted : msg::kBanditsGotAway);
    Narrate(fight.succeeded ? msg::kPeopleHailVictory : msg::kPeopleThankForEffort);
    // The reverse of the talks: the people are thankful even if the bandits got away, so the
    // outcome is good in both cases.
    return GoodOutcome(fight.bonus);
}

Outcome RunIgnorePetition(const Inspection& visit) {
    Narrate(msg::kPetitionIgnored);
    IgnoreBandits(visit);
    return BadOutcome();
}

Outcome RunPayment(const Inspection& visit) {
    const bool left = PayBandits(visit).succeeded;
    Narrate(left ? msg::kBanditsPaidOff : msg::kBanditsTookTheGold);
    // Of the four answers to the petition, this is the one whose success decides between good and
    // bad. Neither result adds a bonus.
    return left ? GoodOutcome() : BadOutcome();
}

Outcome RunPeoplesPetition(const Inspection& visit) {
    // Payment has to stay last in both tables, so that its row can be dropped without shifting the
    // others. The 1000 in its row is fixed text and must agree with kBanditsPrice.
    constexpr Choice kPetitionChoiceTable[] = {RunTalks, RunSuppression, RunIgnorePetition, RunPayment};
    constexpr std::string_view kPetitionRows[] = {" 談　判 "_big5, " 討　伐 "_big5, " 置之不理 "_big5,
                                                  "給黃金1000"_big5};
    Narrate(msg::kPetitionersGather);
    PeopleSay(visit, msg::kBanditPlea);
    std::vector<std::string_view> rows(std::begin(kPetitionRows), std::end(kPetitionRows));
    // The gold of the city's owner is what counts. Funds equal to the price keep the row.
    if (GetForceGold(GetCityOwner(visit.city)) < kBanditsPrice) rows.pop_back();
    return kPetitionChoiceTable[Choose(rows)](visit);
}

Outcome RunDeclineOffer(const Inspection& visit, SpeechWindow& people) {
    // The refusal is carried out first, because its result decides what the people answer.
    const PeoplesGift gift = DeclineVolunteers(visit);
    if (gift.gold == 0 && gift.provisions == 0) {
        people.Say(FormatMessage(msg::kVolunteersOffended));
        return BadOutcome();
    }
    // The sum works as the single amount as long as one of the two is zero: 300 gold and 0
    // provisions give 300 in the gold line.
    people.Say(FormatMessage(gift.gold != 0 ? msg::kGoldOfferedInstead : msg::kGrainOfferedInstead,
                             gift.gold + gift.provisions));
    return GoodOutcome();
}

Outcome RunPeoplesOffer(const Inspection& visit) {
    constexpr std::string_view kOfferRows[] = {"接　受"_big5, "拒　絕"_big5};
    constexpr Point kMenuBelowSpeech{152, kSpeechWindowSize.y};
    {
        // The enclosing block closes this window before the volunteers are enlisted and the
        // success box appears.
        SpeechWindow people(kSpokesman);
        people.Say(FormatMessage(msg::kVolunteersOffered, GetCityRulerOfficer(visit.city)));
        // The menu is placed relative to the window, one window height down, so it does not cover
        // the offer.
        const bool accepted = Choose(kOfferRows, people.Origin() + kMenuBelowSpeech) == 0;
        // The same window is handed on, so the people's reply replaces their offer in place.
        if (!accepted) return RunDeclineOffer(visit, people);
        people.Say(FormatMessage(msg::kVolunteersAccepted));
    }
    AcceptVolunteers(visit);
    // Enlisting comes first, so the reserve quoted here is read after the volunteers have joined.
    ShowSuccessMessage(msg::kVillagersEnlisted, visit.city, visit.officer, GetCityReserve(visit.city));
    return GoodOutcome();
}

/// Two speakers, of whom only the one who spoke last has a balloon.
class Conversation {
public:
    // The upper window opens at once. The lower speaker is merely remembered until he first says
    // something.
    Conversation(OfficerId upper, OfficerId lower) : upper_(upper, GetUpperSpeechAnchor()), lower_speaker_(lower) {}

    void UpperSays(std::string_view text) {
        // Clearing the other side before speaking keeps a single balloon on the screen. The window
        // itself stays open.
        if (lower_) lower_->ClearText();
        upper_.Say(text);
    }

    void LowerSays(std::string_view text) {
        upper_.ClearText();
        // Created on the first line and reused afterwards.
        if (!lower_) lower_.emplace(lower_speaker_, GetLowerSpeechAnchor(), PortraitSide::kRight);
        lower_->Say(text);
    }

private:
    SpeechWindow upper_;
    OfficerId lower_speaker_;
    std::optional<SpeechWindow> lower_;
};

Outcome RunGiveAlms(const Inspection& visit, GiftKind kind, Conversation& talk) {
    const bool gold = kind == GiftKind::kGold;
    // The player's amount is judged here, and the degree picks the reply, the narration and the
    // outcome. The reply tables must therefore follow the order of AlmsDegree.
    const AlmsDegree degree = GiveAlms(visit, kind, AskAmount(visit.city, kind));
    talk.UpperSays(FormatMessage(gold ? msg::kInspectorGivesGold : msg::kInspectorGivesGrain, visit.officer));
    talk.LowerSays(FormatMessage((gold ? msg::kRepliesToGoldAlms : msg::kRepliesToGrainAlms)[ToNumber(degree)]));
    const bool insulted = degree == AlmsDegree::kInsulting;
    const Outcome outcome = insulted ? BadOutcome() : GoodOutcome();
    // The outcome's sound accompanies this text and, through RunInspectionEvent, the result box as
    // well.
    Narrate(insulted ? msg::kBeggarsLeaveBitter : msg::kBeggarsLeaveGrateful, outcome.sound);
    return outcome;
}

Outcome RunAlmsRequest(const Inspection& visit) {
    ShowTimedMessage(FormatMessage(msg::kBeggarsGather, visit.officer));
    // The rules settle what the beggars ask for; the player can give that kind or nothing.
    const GiftKind kind = GetAlmsKind(visit);
    const bool gold = kind == GiftKind::kGold;
    Conversation talk(visit.officer, kSpokesman);
    talk.LowerSays(FormatMessage(gold ? msg::kBegForGold : msg::kBegForGrain, visit.officer));
    const std::string_view rows[] = {gold ? "施捨黃金"_big5 : "施捨軍糧"_big5, "置之不理"_big5};
    // The conversation is passed along by reference, so its windows stay open for the replies.
    if (Choose(rows) == 0) return RunGiveAlms(visit, kind, talk);

    talk.UpperSays(FormatMessage(msg::kInspectorRefusesAlms, visit.officer));
    talk.LowerSays(FormatMessage(msg::kBeggarsCurse));
    Narrate(msg::kBeggarsLeaveBitter);
    RefuseAlms(visit);
    return BadOutcome();
}

/// Nothing when the townsfolk only gossip.
std::optional<Outcome> RunProvisionsRequest(const Inspection& visit) {
    const OfficerId ruler = GetCityRulerOfficer(visit.city);
    Conversation talk(kAskingTownsman, kAnsweringTownsman);
    talk.UpperSays(FormatMessage(msg::kTownsfolkAsk, visit.city, ruler));
    talk.LowerSays(FormatMessage(msg::kTownsfolkAnswer, ruler));
    // The two townsfolk have talked by now in either case. Without a request the visit has no
    // outcome, which leads to the plain report.
    if (!DoPeopleAskForProvisions(visit)) return std::nullopt;

    const bool restless = GetCityLoyalty(visit.city) < kContentedLoyalty;
    if (!AskYesNo(FormatMessage(restless ? msg::kGrantGrainToRestless : msg::kGrantGrainToContent, ruler))) {
        talk.LowerSays(FormatMessage(msg::kTownsfolkSigh));
        DenyProvisions(visit);
        return BadOutcome();
    }
    // A result of zero or less counts as unimpressed, which gives an outcome with neither sound
    // nor bonus.
    const bool impressed = GrantProvisions(visit, AskAmount(visit.city, GiftKind::kProvisions)) > 0;
    talk.LowerSays(FormatMessage(impressed ? msg::kTownsfolkPraise : msg::kTownsfolkShrug, ruler));
    return impressed ? GoodOutcome() : Outcome{};
}

std::optional<Outcome> PlayEvent(const Inspection& visit, InspectionEvent event) {
    switch (event) {
        case InspectionEvent::kHarvestFestival: return RunHarvestFestival(visit);
        case InspectionEvent::kPetition: return RunPeoplesPetition(visit);
        case InspectionEvent::kOffer: return RunPeoplesOffer(visit);
        case InspectionEvent::kAlmsRequest: return RunAlmsRequest(visit);
        case InspectionEvent::kProvisionsRequest: return RunProvisionsRequest(visit);
        // Whatever has no case above is taken for a disaster and used as an index into
        // kReliefLines. A new kind of event needs its own case here.
        default: return RunDisasterRelief(visit, event);
    }
}

}  // namespace

int RunInspectionEvent(const Inspection& visit, InspectionEvent event) {
    const std::optional<Outcome> outcome = PlayEvent(visit, event);
    const CityId city = visit.city;
    if (!outcome) {
        ShowOfficerSpeech(visit.officer,
                          FormatMessage(msg::kNothingToReport, city, visit.officer, GetCityRulerOfficer(city)));
        return 0;
    }
    // The loyalty is read after the event has been played, so the box shows the figure that the
    // event left behind.
    ShowTimedMessage(FormatMessage(msg::kInspectionResult, city, visit.officer, GetCityLoyalty(city)), outcome->sound);
    return outcome->bonus;
}

}  // namespace tessaral
