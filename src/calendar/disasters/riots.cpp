/*
 * Picks up to five discontented cities, lets the ruler of each answer, and harms those where a
 * riot breaks out. For each city RunRiots calls ResolveRiot, which takes the answer from a menu
 * for a player and from the ruler's honour for a computer force, applies its price, and tells
 * whether ApplyRiot must follow. Force and gold settle the matter, but talking can fail and then
 * the riot comes. Riots outside the players' cities are gathered and shown together at the end.
 */
#include "calendar/disasters/riots.h"

#include <algorithm>

#include "calendar/disasters/damage.h"
#include "calendar/presenter/narration.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/objective.h"
#include "core/records/officer.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "core/rules/territory.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"
#include "messages/calendar/disasters.h"

namespace tessaral {
namespace {

constexpr int kMostLoyaltyOfRioters = 60;
constexpr int kPrestigeBarringRiots = 500;
constexpr std::size_t kMostRiots = 5;
constexpr int kSoldiersLeftPercent = 95;
constexpr int kLoyaltyLeftPercent = 70;
constexpr int kPopulationLeftPercent = 98;

/// In the order of the menu, with kIgnore for a menu closed.
enum class Response { kAppease, kSuppress, kPayOff, kIgnore };

constexpr std::string_view kResponseNames[] = {" 說  服 "_big5, " 鎮  壓 "_big5, "餽贈黃金"_big5};

struct Decision {
    Response response;
    int cost = 0;
};

// The chance falls with prestige and loyalty: prestige 200 and loyalty 40 give 60 - (10 + 20) = 30
// percent. Loyalty above 60 or prestige of 500 rules a riot out.
bool RollRiot(CityId city) {
    if (IsCityUnowned(city) || GetCityLoyalty(city) > kMostLoyaltyOfRioters) return false;
    const int prestige = GetForcePrestige(GetCityOwner(city));
    return prestige < kPrestigeBarringRiots &&
           ChancePercent(std::max(60 - (prestige / 20 + GetCityLoyalty(city) / 2), 0));
}

CityList CollectRiotCities() {
    CityList cities = CollectAllCitiesKeyed(CityFilter::kAll, RollRiot);
    // Shuffling comes before the cut, so that the five kept are not simply the first in the list.
    ShuffleCityList(cities);
    cities.resize(std::min(cities.size(), kMostRiots));
    return cities;
}

// A city 60 points short of full loyalty costs 6000 to 6099.
int DrawCostOfPeace(CityId city) { return RandomBelow(100) + 100 * (kMaxCityLoyalty - GetCityLoyalty(city)); }

void ShowRiotToPlayer(std::string_view text) {
    GetEventPresenter().ShowPicture(EventPicture::kRiot, text, SoundEffect::kFailure, SceneCaption::kWithOk);
}

void AnnounceRiotToPlayer(ForceId force, CityId city) {
    const OfficerId ruler = GetForceRuler(force);
    OfficerId speaker = GetForceAdvisor(force);
    if (IsNoOfficer(speaker)) {
        const OfficerList courtiers = CollectCityOfficers(OfficerFilter::kVassals, GetOfficerCity(ruler));
        if (courtiers.empty()) return Tell(msg::kRiotBrewing, city, ruler);
        speaker = RandomEntry(courtiers);
    }
    Speak(speaker, msg::kRiotBrewingReport, city, ruler);
}

Decision AskPlayer(ForceId force, CityId city) {
    AnnounceRiotToPlayer(force, city);
    const int cost = DrawCostOfPeace(city);
    // Paying is the last row and is left off when the gold does not cover the cost. The cost is
    // drawn once, before the loop, so declining to pay and choosing again does not change the
    // price.
    const auto items =
        std::span(kResponseNames).first(std::size(kResponseNames) - (GetForceGold(force) < cost ? 1 : 0));
    for (;;) {
        const auto response =
            static_cast<Response>(GetEventPresenter().ChooseFromMenu(items).value_or(ToNumber(Response::kIgnore)));
        if (response != Response::kPayOff || Ask(msg::kAskPayOffRiot, cost)) return {response, cost};
    }
}

/// The less honour a ruler has, the readier he is with the sword and the tighter with his gold.
Decision DecideForComputer(ForceId force, CityId city) {
    const int honour = GetOfficerHonour(GetForceRuler(force));
    const int harshness = std::max(14 - honour, 0);
    // Honour 4 gives harshness 10 and a 51 percent chance of force; from honour 14 up the chance
    // is 1 percent.
    if (ChancePercent(harshness * harshness / 2 + 1)) return {Response::kSuppress};
    const int cost = DrawCostOfPeace(city);
    // The tenths say how much gold he wants in store before he pays, not what he pays: at honour 5
    // it is 15 tenths, so a cost of 4000 needs 6000 in store. With less he tries talking.
    const int tenths_wanted = honour <= 1 ? 20 : (15 - honour) / 2 + 10;
    return {GetForceGold(force) < cost * tenths_wanted / 10 ? Response::kAppease : Response::kPayOff, cost};
}

/// True when the crowd has listened.
bool AppeaseRiot(ForceId force, CityId city) {
    const OfficerId ruler = GetForceRuler(force);
    // Fame 5000 and politics 80 give (50 + 160) / 5 = 42 percent.
    if (!ChancePercent((GetOfficerFame(ruler) / 100 + 2 * GetOfficerPolitics(ruler)) / 5)) {
        if (IsPlayerForce(force)) ShowRiotToPlayer(FormatMessage(msg::kRiotNotAppeased, city));
        return false;
    }
    AddForceReputation(force, 12);
    AddCityLoyalty(city, 5);
    if (IsPlayerForce(force)) TellGoodNews(msg::kRiotAppeased, city);
    return true;
}

void SuppressRiot(ForceId force, CityId city) {
    ScaleGarrison(city, kSoldiersLeftPercent);
    // Force costs the same share of loyalty and soldiers as the riot it prevents, but leaves the
    // reserve, population, development and commerce alone.
    ScaleCityAttribute(city, CityAttribute::kLoyalty, kLoyaltyLeftPercent);
    SubForceReputation(force, 15);
    if (IsPlayerForce(force)) TellGoodNews(msg::kRiotSuppressed, city);
}

void PayOffRiot(ForceId force, CityId city, int cost) {
    if (IsPlayerForce(force)) TellGoodNews(msg::kRiotPaidOff, city);
    SubForceGold(force, cost);
    AddForceReputation(force, 5);
    AddCityLoyalty(city, 15);
}

/// True when the riot breaks out.
bool ResolveRiot(CityId city) {
    const ForceId force = GetCityOwner(city);
    // When a player's city has no officer head, no menu is shown and the riot breaks out at once.
    // Computer forces get their decision regardless.
    if (IsPlayerForce(force) && IsNoOfficer(GetCityOfficerHead(city))) {
        ShowRiotToPlayer(FormatMessage(msg::kRiotUnchecked, city));
        return true;
    }
    const Decision decision = IsPlayerForce(force) ? AskPlayer(force, city) : DecideForComputer(force, city);
    if (decision.response == Response::kSuppress) SuppressRiot(force, city);
    if (decision.response == Response::kPayOff) PayOffRiot(force, city, decision.cost);
    return decision.response == Response::kAppease && !AppeaseRiot(force, city);
}

void ApplyRiot(CityId city) {
    ScaleCityAttribute(city, CityAttribute::kLoyalty, kLoyaltyLeftPercent);
    ScaleGarrison(city, kSoldiersLeftPercent);
    ScaleCityReserve(city, kSoldiersLeftPercent);
    ScaleCityPopulation(city, kPopulationLeftPercent);
    const int spared = PercentSpared(city, 80, 10);
    ScaleCityAttributeRoughly(city, CityAttribute::kDevelopment, spared);
    ScaleCityAttributeRoughly(city, CityAttribute::kCommerce, spared);
    SubForceReputation(GetCityOwner(city), 20);
    for (ForceId force : CollectAllForces()) ObjectiveRiotHappened(city, GetForceObjective(force));
}

}  // namespace

void RunRiots() {
    CityList elsewhere;
    for (CityId city : CollectRiotCities()) {
        if (!ResolveRiot(city)) continue;
        ApplyRiot(city);
        if (!IsPlayerCity(city)) elsewhere.push_back(city);
    }
    if (!elsewhere.empty())
        GetEventPresenter().ShowAffectedCities(EventPicture::kRiot, elsewhere, FormatMessage(msg::kRiotsElsewhere));
}

}  // namespace tessaral
