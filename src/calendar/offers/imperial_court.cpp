/*
 * Stages the emperor's appeals in July and settles his requests in October. RunJulyEvents tries
 * four events in order and stops at the first that finds somebody to call on, whatever the answer
 * is. The call to arms can reach any bordering force, while the other three visit players. A
 * player who agrees to march has the target stored with his force, and SettleJulyRequests later
 * reads it, clears it and judges by who owns the city.
 */
#include "calendar/offers/imperial_court.h"

#include <algorithm>

#include "calendar/presenter/narration.h"
#include "calendar/reputation.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "core/rules/relations.h"
#include "core/rules/territory.h"
#include "core/world/cities.h"
#include "framework/base/random.h"
#include "messages/calendar/imperial_court.h"
#include "strategy/rules/reach.h"

namespace tessaral {
namespace {

constexpr int kJuly = 7;
constexpr int kOctober = 10;
constexpr int kLastScenarioOfHan = 6;
constexpr int kFirstYearOfCaptiveCourt = 190;
constexpr int kLastYearOfCaptiveCourt = 233;

// Prestige of 200 or more clears a ruler of the charge, however ambitious he is.
constexpr int kPrestigeBarringTyrant = 200;
constexpr int kLeastAmbitionOfTyrant = 8;
constexpr int kLeastCitiesOfTyrant = 3;
constexpr int kLeastPrestigeOfChampion = 250;
constexpr int kChanceToBeCalled = 25;
constexpr int kMoraleOfEdict = 20;
constexpr int kHostilityOfEdict = 20;
constexpr int kHonourOfEdictKept = 100;
constexpr int kShameOfEdictBroken = 80;

constexpr int kLeastPrestigeOfDonor = 300;
constexpr int kLeastGoldOfDonor = 8000;
constexpr int kMostDonation = 50000;
constexpr int kLeastPrestigeOfFavourite = 400;
constexpr int kGoldBarringGift = 5000;
constexpr int kLeastHostilityOfFeud = 65;
constexpr int kHostilitySoothed = 30;
constexpr int kJoyOfPeople = 10;

/// The emperor and a ruler, face to face.
struct Audience {
    explicit Audience(OfficerId guest)
        : emperor(kGenericEmperor, SpeechPlace::kUpper), ruler(guest, SpeechPlace::kLower) {}

    Speaker emperor;
    Speaker ruler;
};

void Summon(OfficerId ruler) {
    Tell(msg::kCourtEnvoyArrives, ruler);
    Speak(kGenericEnvoy, msg::kCourtEnvoySummons);
}

void CheerPeople(ForceId force) {
    for (CityId city : ListForceCityChain(force)) AddCityLoyalty(city, kJoyOfPeople);
}

/// Visits every player who still owns the Han and passes the test; true when there was one.
bool VisitPlayers(bool (*qualifies)(ForceId), void (*visit)(ForceId)) {
    // The list is complete before the first visit, so what one visit changes cannot affect who
    // else qualifies, and the dice in the tests are not rolled between scenes.
    const ForceList players = CollectAllForcesKeyed(ForceFilter::kExisting, [&](ForceId force) {
        return IsPlayerForce(force) && !IsForceImperial(force) && qualifies(force);
    });
    for (ForceId force : players) visit(force);
    // A visit counts even if the ruler refuses, which keeps the later events from running in the
    // same July.
    return !players.empty();
}

// Honour serves as the percentage: a ruler with 70 passes in 70 of 100 cases.
bool RollHonour(ForceId force) { return ChancePercent(GetOfficerHonour(GetForceRuler(force))); }

// A call to arms against the tyrant who holds Luoyang

bool AskPlayerToMarch(ForceId force, OfficerId tyrant, CityId target) {
    const OfficerId ruler = GetForceRuler(force);
    Summon(ruler);
    Audience audience(ruler);
    audience.emperor.Say(msg::kEmperorNamesTarget, target, ruler, tyrant);
    audience.emperor.SayBriefly(msg::kEmperorNamesTerm);
    // Refusal costs reputation at once and returns false, which spares the force the morale and
    // the hostility that AskSeizeCapital adds after acceptance.
    if (!Ask(msg::kAskAcceptEdict, ruler, tyrant)) {
        SubForceReputation(force, 30);
        audience.ruler.Say(msg::kEdictRefused);
        return false;
    }
    audience.ruler.Say(msg::kEdictAccepted);
    // What October looks for. Computer forces never get this far, so they are not held to the
    // edict.
    SetForceRequestCity(force, target);
    return true;
}

void AskSeizeCapital(ForceId force, ForceId holder) {
    // Zero marks a city that is out of the question, so the added 1 keeps a city of the holder
    // with loyalty 0 eligible. Of two with loyalty 40 and 55, the keys are 41 and 56 and the first
    // is chosen. The target may be any city of the holder on the force's border, not just Luoyang.
    const CityId target = PickLowest(ListCitiesBorderingForce(force), [&](CityId city) {
        return GetCityOwner(city) == holder ? GetCityLoyalty(city) + 1 : 0;
    });
    if (IsNoCity(target)) return;
    // A computer force obeys without being asked and is paid in reputation straight away.
    if (!IsPlayerForce(force)) {
        Tell(msg::kEdictReceivedElsewhere, GetForceRuler(force), GetForceRuler(holder));
        AddForceReputation(force, 25);
    } else if (!AskPlayerToMarch(force, GetForceRuler(holder), target)) {
        return;
    }
    for (OfficerId officer : CollectForceOfficers(OfficerFilter::kServing, force)) {
        // Officers without soldiers have no troops to inspire and are passed over.
        if (GetOfficerSoldiers(officer) > 0) AddOfficerMorale(officer, kMoraleOfEdict);
    }
    AddForceHostility(force, holder, kHostilityOfEdict);
}

// The test for no force comes first because the others look up a ruler and his cities. Then all
// three must hold: prestige of 199 or less, ambition of at least 8 and at least 3 cities.
bool IsTyrant(ForceId force) {
    return !IsNoForce(force) && GetForcePrestige(force) < kPrestigeBarringTyrant &&
           GetOfficerAmbition(GetForceRuler(force)) >= kLeastAmbitionOfTyrant &&
           std::ssize(ListForceCityChain(force)) >= kLeastCitiesOfTyrant;
}

// Gathers the champions before any is addressed. Each worthy neighbour has a chance of 25 percent,
// so with three of them nobody is called in about 42 of 100 cases, and the other events get their
// turn.
bool JulyEventSeizeCapital() {
    const ForceId holder = GetCityOwner(cities::kLuoyang);
    if (!IsTyrant(holder)) return false;
    ForceList champions;
    for (ForceId force : ListForcesBorderingForce(holder)) {
        if (GetForcePrestige(force) >= kLeastPrestigeOfChampion && ChancePercent(kChanceToBeCalled) &&
            !IsForceImperial(force)) {
            champions.push_back(force);
        }
    }
    for (ForceId force : champions) AskSeizeCapital(force, holder);
    return !champions.empty();
}

// Gold for the court, and gold from it

bool MayDonate(ForceId force) {
    // Honour is rolled last, so only a ruler with the prestige and the gold has his character
    // tested.
    return GetForcePrestige(force) >= kLeastPrestigeOfDonor && GetForceGold(force) >= kLeastGoldOfDonor &&
           RollHonour(force);
}

void AskForDonation(ForceId force) {
    const OfficerId ruler = GetForceRuler(force);
    // Read before anything changes, so the penalty and the reward both rest on the prestige he had
    // when asked.
    const int prestige = GetForcePrestige(force);
    // With 9000 gold the plea is for 3000 + 2000 plus up to 1000. MayDonate guarantees 8000 gold,
    // of which at most 5666 is asked, so the treasury can always pay. The cap takes hold for very
    // rich forces.
    const int amount = std::min(kMostDonation, GetForceGold(force) / 3 + 2000 + RandomBelow(1001));
    Summon(ruler);
    Audience audience(ruler);
    audience.emperor.Say(msg::kEmperorInWant, ruler);
    audience.emperor.SayBriefly(msg::kEmperorAsksGold, amount);
    if (!Ask(msg::kAskDonate, ruler, amount, GetForceGold(force))) {
        // A famous ruler loses more: prestige of 400 costs 20 + 10 = 30.
        SubForceReputation(force, prestige / 20 + 10);
        return audience.ruler.Say(msg::kDonationRefused);
    }
    SubForceGold(force, amount);
    // A famous ruler gains less: prestige of 400 brings 39 + 20 = 59, and 800 brings 19 + 20 = 39.
    // The added 1 keeps the divisor above zero.
    AddForceReputation(force, 16000 / (prestige + 1) + 20);
    CheerPeople(force);
    audience.ruler.Say(msg::kDonationMade);
    TellGoodNews(msg::kDonationPraised);
}

// Asks for less than 5000 gold where MayDonate asks for at least 8000, so no force can qualify for
// both.
bool DeservesGift(ForceId force) {
    return GetForceGold(force) < kGoldBarringGift && GetForcePrestige(force) >= kLeastPrestigeOfFavourite &&
           RollHonour(force);
}

void OfferImperialGift(ForceId force) {
    const OfficerId ruler = GetForceRuler(force);
    // Prestige of 400, the least that DeservesGift lets through, brings 4000 gold.
    const int amount = GetForcePrestige(force) * 5 + 2000;
    Summon(ruler);
    Audience audience(ruler);
    audience.emperor.Say(msg::kEmperorPities, ruler);
    audience.emperor.SayBriefly(msg::kEmperorOffersGold, amount);
    if (Ask(msg::kAskAcceptImperialGift, ruler, amount)) {
        AddForceGold(force, amount);
        audience.ruler.Say(msg::kImperialGiftAccepted);
        return audience.emperor.Say(msg::kEmperorEncourages, ruler);
    }
    // Modesty earns 20 to 39 reputation, whereas accepting brings the gold and no reputation.
    AddForceReputation(force, 20 + RandomBelow(20));
    audience.ruler.Say(msg::kImperialGiftDeclined);
    audience.emperor.Say(msg::kEmperorMoved);
    TellGoodNews(msg::kModestyPraised, ruler);
}

// Peace between two enemies

bool MayBeReconciled(ForceId force) {
    const OfficerId ruler = GetForceRuler(force);
    // Ambition and honour are added up into one percentage, so 10 and 60 give a chance of 70.
    return GetForcePrestige(force) >= kLeastPrestigeOfFavourite &&
           ChancePercent(GetOfficerAmbition(ruler) + GetOfficerHonour(ruler));
}

// Returns no force when no feud is suitable. The enemy must be led by the computer, must not be
// imperial, and must share the hatred: the lower of the two hostilities has to reach 65.
ForceId PickFeudingForce(ForceId force) {
    return PickHighest(CollectForces(ForceFilter::kNotAllied, force), [&](ForceId enemy) {
        if (IsPlayerForce(enemy) || IsForceImperial(enemy)) return 0;
        if (std::min(GetForceHostility(force, enemy), GetForceHostility(enemy, force)) < kLeastHostilityOfFeud)
            return 0;
        // The enemy may have up to three cities more than the force: with 5 cities, one with 8 is
        // considered and one with 9 is not. Random keys above zero make the choice among the
        // suitable a matter of luck.
        return ListForceCityChain(force).size() + 3 >= ListForceCityChain(enemy).size() ? RandomBelow(kForceCount) + 1
                                                                                        : 0;
    });
}

bool HearMediation(OfficerId ruler, OfficerId enemy, int months) {
    Tell(msg::kMediatorArrives, ruler, enemy);
    Speak(kGenericEnvoy, msg::kMediatorSummons);
    Speaker emperor(kGenericEmperor);
    emperor.Say(msg::kEmperorGrievesFeud, ruler, enemy);
    emperor.SayBriefly(msg::kEmperorUrgesPeace);
    return Ask(msg::kAskMakePeace, enemy, months);
}

// Hostility falls on both sides and both peoples rejoice, but only the force that was asked gains
// reputation. Prestige of 400 brings 19 + 10 = 29.
void MakePeace(ForceId force, ForceId enemy, int months) {
    SetAlliance(force, enemy, months);
    SubForceHostility(force, enemy, kHostilitySoothed);
    SubForceHostility(enemy, force, kHostilitySoothed);
    AddForceReputation(force, 8000 / (GetForcePrestige(force) + 1) + 10);
    CheerPeople(force);
    CheerPeople(enemy);
}

void OfferMediation(ForceId force) {
    const ForceId enemy = PickFeudingForce(force);
    // A player may pass the test and still have no fitting enemy; then nothing is shown.
    if (IsNoForce(enemy)) return;
    const OfficerId ruler = GetForceRuler(force);
    const OfficerId other = GetForceRuler(enemy);
    // From 24 to 60 months in steps of six.
    const int months = RandomBelow(7) * 6 + 24;

    const bool agreed = HearMediation(ruler, other, months);
    if (agreed) {
        MakePeace(force, enemy, months);
    } else {
        // Two points for each full hundred of prestige, so 400 costs 8.
        SubForceReputation(force, GetForcePrestige(force) / 50);
    }
    Speak(ruler, agreed ? msg::kMediationAccepted : msg::kMediationRefused, other);
    TellOutcome(agreed, agreed ? msg::kPeaceMade : msg::kPeaceSpurned, ruler, other);
}

// The first and the last year both count, and so does the last scenario.
bool JulyEventsPossible() {
    return GetMonth() == kJuly && GetScenarioNumber() <= kLastScenarioOfHan && GetYear() >= kFirstYearOfCaptiveCourt &&
           GetYear() <= kLastYearOfCaptiveCourt;
}

void SettleRequest(ForceId force, CityId city) {
    // Only ownership in October matters. A city that was taken and lost again counts as a broken
    // promise.
    const bool kept = GetCityOwner(city) == force;
    AdjustReputation(force, kept ? kHonourOfEdictKept : -kShameOfEdictBroken);
    const OfficerId ruler = GetForceRuler(force);
    Speak(kGenericEmperor, kept ? msg::kEmperorThanks : msg::kEmperorReproaches, city, ruler);
    TellOutcome(kept, kept ? msg::kEdictFulfilled : msg::kEdictFailed, ruler);
}

}  // namespace

void RunJulyEvents() {
    // The order matters: the calendar is tested before any dice are rolled, and a call to arms
    // rules out the rest.
    if (!JulyEventsPossible() || JulyEventSeizeCapital()) return;
    if (VisitPlayers(MayDonate, AskForDonation) || VisitPlayers(DeservesGift, OfferImperialGift)) return;
    VisitPlayers(MayBeReconciled, OfferMediation);
}

void SettleJulyRequests() {
    if (GetMonth() != kOctober) return;
    for (ForceId force : CollectAllForces()) {
        const CityId city = GetForceRequestCity(force);
        // Cleared before the scene and for computer forces too, so a request is settled once and
        // none carries over into the next year.
        SetForceRequestCity(force, kNoCity);
        if (IsPlayerForce(force) && !IsNoCity(city)) SettleRequest(force, city);
    }
}

}  // namespace tessaral
