/*
 * Plays one private meeting between a ruler and his adviser: a draw picks a disloyal officer, a
 * critic or thieves, and the answer from a menu decides what becomes of the suspect, the stores
 * and the force's reputation. RunRulerPrivateEvent checks that the scene can take place,
 * Deliberate runs the talk and returns the Response, and one handler then applies it. The Court
 * made at the start goes through these steps unchanged. Matter and Response double as indexes into
 * the tables and menus, so their orders must change together.
 */
#include "calendar/court/private_matters.h"

#include <algorithm>

#include "calendar/lots.h"
#include "calendar/presenter/narration.h"
#include "core/records/city.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"
#include "messages/calendar/court.h"

namespace tessaral {
namespace {

constexpr int kLeastPrestige = 500;
constexpr int kTrustedLoyalty = 80;
constexpr int kReputationAtStake = 15;
constexpr int kReputationCostOfBeheading = 30;
constexpr int kAttackPercent = 10;
constexpr int kWorstWound = 7;
constexpr int kTheftPercent = 30;
constexpr int kStolenPercent = 30;
// With less than 4 in both stores the stolen share rounds down to nothing: 3 * 30 / 100 is 0,
// while 4 * 30 / 100 is 1.
constexpr int kLeastWorthStealing = 4;

// The values index the tables of exchanges below. kThieves stays last because kOrdersToBehead,
// kAttacks and kSentences have no third row for it.
enum class Matter { kDisloyalOfficer, kCritic, kThieves };
/// The rows of the menu. Thieves cannot be beheaded, and to look into them is to search the town.
enum class Response { kLookInto, kIgnore, kBehead };

struct Court {
    ForceId force;
    OfficerId ruler;
    OfficerId advisor;
    CityId capital;
};

/// A line and its answer.
struct Exchange {
    Message<2> first;
    Message<2> second;
};

constexpr std::string_view kSuspectMenu[] = {"召見武將"_big5, "不理睬"_big5, "斬首"_big5};
constexpr std::string_view kThievesMenu[] = {"一齊搜索城下"_big5, "不理睬"_big5};

// The ruler's order and the adviser's reply, by matter.
constexpr Exchange kOrdersToLookInto[] = {{msg::kOrderToSummonOfficer, msg::kReplyToSummonOfficer},
                                          {msg::kOrderToSummonCritic, msg::kReplyToSummonCritic},
                                          {msg::kOrderToSearchTown, msg::kReplyToSearchTown}};
constexpr Exchange kOrdersToBehead[] = {{msg::kOrderToBeheadOfficer, msg::kReplyToBeheadOfficer},
                                        {msg::kOrderToBeheadCritic, msg::kReplyToBeheadCritic}};
constexpr Exchange kOrderToLetPass{msg::kOrderToIgnore, msg::kReplyToIgnore};

// Between ruler and suspect, by matter.
constexpr Exchange kAttacks[] = {{msg::kOfficerStrikes, msg::kRulerKnowsOfficer},
                                 {msg::kCriticStrikes, msg::kRulerKnowsCritic}};
constexpr Exchange kSentences[] = {{msg::kRulerCondemnsOfficer, msg::kOfficerLastWords},
                                   {msg::kRulerCondemnsCritic, msg::kCriticLastWords}};

// Draws one candidate from the capital: for a disloyal officer, a vassal under 80 loyalty other
// than the adviser, who brings the report himself; for a critic, a free officer whatever his
// loyalty. kNoOfficer means that nobody fits, and the caller then drops the event before a word is
// spoken.
OfficerId PickSuspect(const Court& court, Matter matter) {
    const bool serves = matter == Matter::kDisloyalOfficer;
    const OfficerList suspects = CollectCityOfficersKeyed(
        serves ? OfficerFilter::kVassals : OfficerFilter::kFree, court.capital, [&](OfficerId officer) {
            if (IsPlantedAgent(officer) || IsSpecialPerson(officer)) return false;
            return !serves || (officer != court.advisor && GetOfficerLoyalty(officer) < kTrustedLoyalty);
        });
    return suspects.empty() ? kNoOfficer : RandomEntry(suspects);
}

/// The matter must be decided: a closed menu opens again.
Response AskForResponse(std::span<const std::string_view> menu) {
    for (;;) {
        if (const std::optional<int> row = GetEventPresenter().ChooseFromMenu(menu)) return Response{*row};
    }
}

Response Deliberate(const Court& court, Matter matter, OfficerId suspect) {
    Speak(court.ruler, msg::kRulerHearsCaller, court.ruler);
    Speak(court.advisor, msg::kAdviserBegsAWord, court.advisor, court.ruler);
    const bool thieves = matter == Matter::kThieves;
    Speak(court.ruler, thieves ? Message<2>(msg::kRulerReadsOfThieves) : msg::kRulerReadsOfSuspect, court.ruler,
          suspect);

    const Response response = thieves ? AskForResponse(kThievesMenu) : AskForResponse(kSuspectMenu);
    // Letting it pass has one exchange for all three matters; the other orders are looked up by
    // matter. The thieves' index of 2 is within kOrdersToLookInto but past the end of
    // kOrdersToBehead, so their menu must not offer that row.
    const Exchange& order = response == Response::kIgnore   ? kOrderToLetPass
                            : response == Response::kBehead ? kOrdersToBehead[ToNumber(matter)]
                                                            : kOrdersToLookInto[ToNumber(matter)];
    Speak(court.ruler, order.first, court.ruler, suspect);
    Speak(court.advisor, order.second, court.advisor, court.ruler);
    return response;
}

void PlayExchange(const Exchange& exchange, OfficerId ruler, OfficerId suspect) {
    Speak(ruler, exchange.first, ruler, suspect);
    Speak(suspect, exchange.second, suspect, ruler);
}

/// The loyalty that an inquiry costs; a charming ruler gives less offence.
int OffenceGivenBy(OfficerId ruler) { return std::max(150 - GetOfficerCharm(ruler), 0) / 10; }

void DriveAway(OfficerId critic, ForceId force) {
    MoveOfficerToCity(critic, PickRefuge(CollectAllCities(), force));
    SetOfficerShunnedForce(critic, force);
}

void Summon(const Court& court, Matter matter, OfficerId suspect) {
    SubForceReputation(court.force, kReputationAtStake);
    if (matter == Matter::kDisloyalOfficer) {
        PlayExchange({msg::kRulerQuestionsOfficer, msg::kOfficerProtests}, court.ruler, suspect);
        TellBadNews(msg::kOfficerIsHurt, suspect, court.ruler);
        // A ruler with charm 90 costs the officer (150 - 90) / 10 = 6 loyalty, one with charm 45
        // costs him 10.
        SubOfficerLoyalty(suspect, OffenceGivenBy(court.ruler));
    } else {
        PlayExchange({msg::kRulerQuestionsCritic, msg::kCriticAnswers}, court.ruler, suspect);
        PlayExchange({msg::kRulerBanishesCritic, msg::kCriticLeaves}, court.ruler, suspect);
        TellBadNews(msg::kCriticIsBanished, suspect, court.ruler);
        DriveAway(suspect, court.force);
    }
}

void IgnoreSuspect(const Court& court, Matter matter, OfficerId suspect) {
    // The good name is gained before the draw for an attack, so it is kept even when the ruler is
    // then wounded.
    AddForceReputation(court.force, kReputationAtStake);
    if (!ChancePercent(kAttackPercent)) return;

    const Exchange& attack = kAttacks[ToNumber(matter)];
    Tell(msg::kAssassinComes);
    Speak(suspect, attack.first, suspect, court.ruler);
    // Both lines of an attack take the suspect as the first argument, so PlayExchange, which puts
    // the speaker first, does not fit here.
    Speak(court.ruler, attack.second, suspect, court.ruler);
    Tell(msg::kRulerIsWounded, court.ruler);
    // The wound adds 1 to 7 to whatever ails the ruler already, and the sum stops at 7: an ailment
    // of 3 and a wound of 5 leave 7.
    const int ailment = GetOfficerAilment(court.ruler) + RandomBelow(kWorstWound) + 1;
    SetOfficerAilment(court.ruler, std::min(ailment, kWorstWound));

    // A critic was free already and is just moved elsewhere. The disloyal officer has to be
    // released from service, and is set free in the capital.
    if (matter == Matter::kCritic) return DriveAway(suspect, court.force);
    MakeOfficerFree(suspect, court.capital);
    SetOfficerShunnedForce(suspect, court.force);
}

void Behead(const Court& court, Matter matter, OfficerId suspect) {
    PlayExchange(kSentences[ToNumber(matter)], court.ruler, suspect);
    TellBadNews(msg::kSuspectIsBeheaded, suspect);
    SubForceReputation(court.force, kReputationCostOfBeheading);
    // The soldiers of a serving officer go back to the capital's reserve while he can still be
    // asked for their number, so this comes before his removal.
    if (matter == Matter::kDisloyalOfficer)
        ReturnSoldiersToReserve(suspect, court.capital, GetOfficerSoldiers(suspect));
    RemoveOfficerFromPlay(suspect);
}

void SearchTown(const Court& court) {
    Tell(msg::kTownIsSearched);
    Tell(msg::kNoThiefIsFound);
    SubCityLoyalty(court.capital, OffenceGivenBy(court.ruler));
    SubForceReputation(court.force, kReputationAtStake);
}

void IgnoreThieves(const Court& court) {
    AddForceReputation(court.force, kReputationAtStake);
    const int gold = GetForceGold(court.force);
    const int provisions = GetForceProvisions(court.force);
    // One store with 4 or more is enough for a theft, and the other may then lose 0. The
    // reputation gained above stays either way.
    if (!ChancePercent(kTheftPercent) || std::max(gold, provisions) < kLeastWorthStealing) return;
    SubForceGold(court.force, gold * kStolenPercent / kPercent);
    SubForceProvisions(court.force, provisions * kStolenPercent / kPercent);
    Tell(msg::kStoresAreRobbed, court.ruler);
    Speak(court.ruler, msg::kRulerRuesTheft);
}

}  // namespace

void RunRulerPrivateEvent(ForceId force) {
    const Court court{force, GetForceRuler(force), GetForceAdvisor(force), GetForceCapital(force)};
    if (GetForcePrestige(force) < kLeastPrestige) return;
    // The adviser speaks in each of the scenes, so without one in the capital nothing happens.
    if (IsNoOfficer(court.advisor) || GetOfficerCity(court.advisor) != court.capital) return;

    // Draws of 0 to 3 give a disloyal officer, 4 to 7 a critic, and 8 or 9 thieves: 40, 40 and 20
    // percent.
    const Matter matter{RandomBelow(10) / 4};
    if (matter == Matter::kThieves) {
        return Deliberate(court, matter, kNoOfficer) == Response::kIgnore ? IgnoreThieves(court) : SearchTown(court);
    }
    const OfficerId suspect = PickSuspect(court, matter);
    if (IsNoOfficer(suspect)) return;
    switch (Deliberate(court, matter, suspect)) {
        case Response::kLookInto: return Summon(court, matter, suspect);
        case Response::kIgnore: return IgnoreSuspect(court, matter, suspect);
        case Response::kBehead: return Behead(court, matter, suspect);
    }
}

}  // namespace tessaral
