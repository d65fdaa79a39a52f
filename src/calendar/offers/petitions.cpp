/*
 * Lets the people approach a ruler in three ways that share no state: with tribute, with the offer
 * of a discontented city, and with a plea for a governor. Each of the Run functions finds
 * candidates with a strict test, leaves the rest to chance and passes the winner to a scene that
 * shows the event and applies its effects. Tribute and petitions concern players alone, while a
 * city may also turn to a computer force, which accepts without a scene.
 */
#include "calendar/offers/petitions.h"

#include "calendar/presenter/narration.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/territory.h"
#include "core/rules/turn_random.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"
#include "messages/calendar/petitions.h"

namespace tessaral {
namespace {

constexpr int kChanceOfNoTribute = 90;
constexpr int kLeastPrestigeForTribute = 500;
constexpr int kMostStockForTribute = 29999;
constexpr int kLeastLoyaltyForTribute = 80;
constexpr int kLeastWealthForTribute = 300;

constexpr int kLoyaltyBarringOffer = 50;
constexpr int kPrestigeOfGoodRuler = 300;
constexpr int kOfferChance = 10;
constexpr int kLeastLoyaltyOfEnviedCity = 60;

constexpr int kLoyaltyBarringPetition = 60;
constexpr int kLeastPrestigeForPetition = 200;
constexpr int kLeastCitiesForPetition = 4;

// Tribute goes to the respected who are not yet rich: 30000 of either gold or provisions is too
// much. The capital must be loyal and prosperous besides.
bool DeservesTribute(ForceId force, CityId capital) {
    return GetForcePrestige(force) >= kLeastPrestigeForTribute && GetForceGold(force) <= kMostStockForTribute &&
           GetForceProvisions(force) <= kMostStockForTribute && GetCityLoyalty(capital) >= kLeastLoyaltyForTribute &&
           GetCityDevelopment(capital) >= kLeastWealthForTribute && GetCityCommerce(capital) >= kLeastWealthForTribute;
}

void OfferTribute(ForceId force, CityId capital) {
    // The fourth root of the population, scaled by prestige as a percentage: 160000 people give
    // 20, and prestige of 600 makes it 120. With commerce and development of 400 each, that yields
    // 120 * 20 * 3 = 7200 gold and 120 * 20 * 12 = 28800 provisions.
    const int goodwill = PercentOf(IntSqrt(IntSqrt(GetCityPopulation(capital))), GetForcePrestige(force));
    const int gold = WrapU16(goodwill * IntSqrt(GetCityCommerce(capital)) * 3);
    const int provisions = WrapU16(goodwill * IntSqrt(GetCityDevelopment(capital)) * 12);
    // Paid before the scene, so the ruler's polite refusal in it changes nothing.
    AddForceGold(force, gold);
    AddForceProvisions(force, provisions);

    const OfficerId ruler = GetForceRuler(force);
    Tell(msg::kTributeArrives, ruler);
    Speaker elder(kGenericCommoner1, SpeechPlace::kLowerMirrored);
    elder.SayBriefly(msg::kTributeOffered, ruler);
    Speaker lord(ruler, SpeechPlace::kUpperMirrored);
    lord.SayBriefly(msg::kTributeDeclined, ruler);
    elder.SayBriefly(msg::kTributePressed, ruler);
    TellGoodNews(msg::kTributeReceived, ruler, gold, provisions);
}

// Unowned cities drop out first because the later tests ask about the owner. Unrest must be zero,
// which keeps a city that has already made its offer from making another while its unrest lasts.
bool WantsAnotherRuler(CityId city) {
    return !IsCityUnowned(city) && GetCityUnrest(city) == 0 && GetCityLoyalty(city) < kLoyaltyBarringOffer &&
           GetForcePrestige(GetCityOwner(city)) < kPrestigeOfGoodRuler &&
           TurnChancePercent(kOfferChance, GetCityRulerOfficer(city), kNoOfficer);
}

// Draws among neighbouring cities rather than forces, so a ruler with two envied cities next door
// has two chances. If none is envied, the caller finds no force in the result.
ForceId PickBetterRuler(CityId city) {
    return GetCityOwner(
        PickHighest(CollectCities(CityFilter::kForeign | CityFilter::kAdjacent, city), [](CityId neighbour) {
            const bool envied = GetCityLoyalty(neighbour) >= kLeastLoyaltyOfEnviedCity &&
                                GetForcePrestige(GetCityOwner(neighbour)) >= kPrestigeOfGoodRuler;
            return envied ? TurnRandomBelow(kCityCount, kNoOfficer, kNoOfficer) + 1 : 0;
        }));
}

bool HearCityElder(CityId city, OfficerId ruler) {
    // Whether the city has an officer in charge decides the tale: oppression if it has, neglect if
    // not.
    const bool governed = !IsNoOfficer(GetCityOfficerHead(city));
    Speaker elder(kGenericCommoner1);
    elder.Say(governed ? msg::kElderOppressed : msg::kElderAbandoned, city, GetCityRulerOfficer(city), ruler);
    elder.Say(governed ? msg::kElderPromisesRising : msg::kElderPromisesWelcome, ruler);
    if (Ask(msg::kAskAnswerElder)) return true;
    elder.Say(msg::kElderDisappointed);
    return false;
}

// The player has to agree twice, to receive the elder and then to answer him. Either refusal
// leaves the city as it was.
bool AskToTakeUpCause(CityId city, OfficerId ruler) {
    if (!Ask(msg::kAskReceiveElder, city, ruler, GetCityRulerOfficer(city))) {
        Tell(msg::kElderTurnedAway);
        return false;
    }
    if (!HearCityElder(city, ruler)) return false;
    TellGoodNews(msg::kCityAwaitsArmy, city, ruler);
    return true;
}

void OfferFreeCity(CityId city, ForceId force) {
    if (IsPlayerForce(force) && !AskToTakeUpCause(city, GetForceRuler(force))) return;
    // The city does not change hands here. It is put into full unrest, and the force that it hopes
    // for is recorded beside it.
    SetCityUnrest(city, kMaxUnrest);
    SetCityUnrestForce(city, force);
}

OfficerList ListOfficersInReach(OfficerFilter filter, CityId city) {
    OfficerList officers;
    for (CityId connected : CollectCities(CityFilter::kConnected, city)) {
        const OfficerList there = CollectCityOfficers(filter, connected);
        officers.insert(officers.end(), there.begin(), there.end());
    }
    return officers;
}

bool NeedsGovernor(CityId city) {
    const ForceId force = GetCityOwner(city);
    // The last condition asks for more serving officers in reach than there are connected cities,
    // so that one can be spared: 5 cities need at least 6 officers.
    return IsPlayerForce(force) && IsNoOfficer(GetCityOfficerHead(city)) &&
           GetCityLoyalty(city) < kLoyaltyBarringPetition && GetForcePrestige(force) >= kLeastPrestigeForPetition &&
           std::ssize(ListForceCityChain(force)) >= kLeastCitiesForPetition &&
           ListOfficersInReach(OfficerFilter::kServing, city).size() >
               CollectCities(CityFilter::kConnected, city).size();
}

void PetitionForGovernor(CityId city) {
    const OfficerId ruler = GetCityRulerOfficer(city);
    // A tenth of the loyalty that is missing, rounded down: a city 45 points short gains or loses
    // 4. The angrier the city, the more the answer moves it.
    const int feeling = (kMaxCityLoyalty - GetCityLoyalty(city)) / 10;
    Tell(msg::kPetitionersArrive, city, ruler);
    Speak(kGenericCommoner1, msg::kPetitionerPleads, ruler);
    if (!Ask(msg::kAskSendGovernor, city, ruler)) {
        return TellBadNews(msg::kPetitionDenied, city, ruler, SubCityLoyalty(city, feeling));
    }
    const OfficerList candidates = ListOfficersInReach(OfficerFilter::kVassals, city);
    MoveOfficerToCity(GetEventPresenter().ChooseOfficer(candidates, FormatMessage(msg::kChoosePetitionedGovernor)),
                      city);
    Speak(kGenericCommoner1, msg::kPetitionerThanks, ruler);
    TellGoodNews(msg::kPetitionGranted, city, ruler, AddCityLoyalty(city, feeling));
}

}  // namespace

void RunTributeEvents() {
    for (ForceId force : CollectAllForces()) {
        // Computer forces are skipped before the roll. The chance is that of no tribute, so about
        // one player in ten is considered further.
        if (!IsPlayerForce(force) || TurnChancePercent(kChanceOfNoTribute, GetForceRuler(force), kNoOfficer)) continue;
        const CityId capital = GetForceCapital(force);
        // A force may have no capital, and DeservesTribute reads the city's figures, so this is
        // tested first.
        if (!IsNoCity(capital) && DeservesTribute(force, capital)) OfferTribute(force, capital);
    }
}

void RunFreeCityOffers() {
    // The cities are gathered before any offer is made, so the unrest set for one does not change
    // which others are on the list.
    for (CityId city : CollectAllCitiesKeyed(CityFilter::kAll, WantsAnotherRuler)) {
        const ForceId force = PickBetterRuler(city);
        if (!IsNoForce(force)) OfferFreeCity(city, force);
    }
}

void RunGovernorPetitions() {
    // At most one city petitions in a run. Those in need get a random key from 1 up and the rest
    // get 0, which leaves them out.
    const CityId city = PickHighest(CollectAllCities(), [](CityId candidate) {
        return NeedsGovernor(candidate) ? RandomBelow(kCityCount) + 1 : 0;
    });
    if (IsNoCity(city)) return;
    // Prestige encourages petitioners as discontent does. With prestige of 300 and loyalty 60
    // points short of the maximum, the chance is (6 + 60) / 6 = 11 percent.
    const int chance = (GetForcePrestige(GetCityOwner(city)) / 50 + kMaxCityLoyalty - GetCityLoyalty(city)) / 6;
    if (TurnChancePercent(chance, kNoOfficer, kNoOfficer)) PetitionForGovernor(city);
}

}  // namespace tessaral
