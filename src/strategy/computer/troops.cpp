/*
 * Decides for one city at a time whether to raise soldiers, pass on a surplus, deal the reserve
 * out to officers or drill the troops. Raising compares the reserve with what the officers could
 * still lead, then picks conscription or paid volunteers by the people's loyalty and the force's
 * gold. The room found for each city is written to the scratch, and a later city with a surplus
 * reads it there. Dealing out pools the officers' soldiers first, so it replaces the old
 * distribution instead of adding to it.
 */
#include "strategy/computer/troops.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "framework/base/random.h"
#include "messages/computer_rulers.h"
#include "strategy/computer/temperament.h"
#include "strategy/rules/soldiers.h"
#include "strategy/rules/tasks.h"
#include "ui/dialogs/message_box.h"

namespace tessaral {
namespace {

/// By how much the people's loyalty must exceed the ruler's care before he conscripts them.
constexpr int kLoyaltyToSpare = 10;
constexpr int kGoldToPreferVolunteers = 8000;
constexpr int kFewestVolunteersWorthHiring = 3000;
constexpr int kConscriptionNewsChance = 5;
constexpr int kFreeCommandChance = 50;
// Meant to outrank the sum of capacity and war in ReserveShareKey, so that the ruler is served
// first.
constexpr int kShareKeyOfRuler = 1000;

/// The best fighter first.
OfficerList RankByWar(OfficerList officers) {
    SortOfficersByAttribute(officers, OfficerAttribute::kWar);
    return officers;
}

OfficerList ListDrillOfficers(CityId city) { return ListCityOfficersForTask(city, {kDrillVigour, Duty::kMilitary}); }

// Needs at least one officer, since the best fighter is taken from the front of the list;
// RaiseSoldiers sees to that. False means that the city's limit was zero and nobody was raised.
bool Conscript(ForceId force, CityId city, const OfficerList& officers) {
    const int amount = ConscriptionLimit(city, Levy::kConscripts).largest_amount;
    if (amount == 0) return false;
    RaiseSoldiersFromPopulation(force, city, RankByWar(officers).front(), amount);
    if (ChancePercent(kConscriptionNewsChance)) {
        ShowTimedMessage(FormatMessage(msg::kRulerConscripts, GetForceRuler(force)));
    }
    return true;
}

bool CallForVolunteers(const StrategicScratch& scratch, CityId city, const OfficerList& officers) {
    if (ConscriptionLimit(city, Levy::kVolunteers).largest_amount == 0) return false;
    const int gold = std::min(GetForceGold(scratch.force), kMaxVolunteerGold);
    // The offer is not cut down to the spare gold: if the full sum cannot be spared, he hires
    // nobody.
    if (scratch.SpareGold() < gold) return false;
    // Each officer's key is the number of volunteers he would bring for this sum. If even the best
    // would bring only 2,900, the call is dropped before any gold is spent.
    const KeyedOfficer best =
        MaxKeyOfOfficerList(officers, [&](OfficerId officer) { return VolunteerCount(scratch.force, officer, gold); });
    if (best.key < kFewestVolunteersWorthHiring) return false;
    HireVolunteers(scratch.force, city, best.officer, gold);
    return true;
}

void RaiseSoldiers(const StrategicScratch& scratch, CityId city) {
    const ForceId force = scratch.force;
    const OfficerList officers = ListDrillOfficers(city);
    if (officers.empty()) return;
    // With a care of 65 the people's loyalty must be at least 75, and the treasury below 8,000,
    // before he conscripts. The other way is not tried when the chosen one raises nobody.
    const bool conscripts = GetCityLoyalty(city) >= RulerCarePercent(force) + kLoyaltyToSpare &&
                            GetForceGold(force) < kGoldToPreferVolunteers;
    const bool raised = conscripts ? Conscript(force, city, officers) : CallForVolunteers(scratch, city, officers);
    // Only a levy that succeeded can earn the extra command.
    if (raised && GetDifficulty() == kDifficultyHard && ChancePercent(kFreeCommandChance)) {
        SetForceCommandsLeft(force, GetForceCommandsLeft(force) + 1);
    }
}

void ShareSurplus(const StrategicScratch& scratch, CityId city, int surplus) {
    if (surplus == 0) return;
    CityList receivers = CollectCities(CityFilter::kOwn, city);
    // Dividing by 200 ranks the cities in coarse steps: rooms of 1,000 and 1,199 both give 5 and
    // count as equal.
    SortCitiesByKey(receivers, [&](CityId receiver) { return scratch.Of(receiver).free_capacity / 200; });
    for (CityId receiver : receivers) {
        // A surplus of 1,500 sent to rooms of 1,000 and then 800 is split into 1,000 and 500. Once
        // it is used up, the minimum is 0 and the remaining cities are passed over.
        const int soldiers = std::min(scratch.Of(receiver).free_capacity, surplus);
        if (soldiers == 0) continue;
        // The soldiers arrive with the training and morale of the city that sends them.
        AddCityReserveWithQuality(receiver, GetCityReserveTraining(city), GetCityReserveMorale(city), soldiers);
        SubCityReserve(city, soldiers);
        surplus -= soldiers;
    }
}

int ReserveShareKey(OfficerId officer) {
    if (IsOfficerRuler(officer)) return kShareKeyOfRuler;
    // A capacity of 10,000 and a war of 90 give 50 + 108 = 158, so war usually counts for more
    // than the size of the command.
    return GetSoldierCapacity(officer) / 200 + GetOfficerWar(officer) * 6 / 5;
}

}  // namespace

void RaiseComputerSoldiers(StrategicScratch& scratch, CityId city) {
    if (!scratch.HasCommandsLeft()) return;
    // Kept in the scratch, so that a surplus found later in the turn can be sent here.
    const int free_capacity = ConscriptionLimit(city, Levy::kVolunteers).free_capacity;
    scratch.Of(city).free_capacity = free_capacity;
    // A reserve of 3,000 against room for 5,000 gives -2,000, and he raises soldiers. At exactly
    // zero he neither raises nor shares.
    const int surplus = GetCityReserve(city) - free_capacity;
    if (surplus < 0) {
        RaiseSoldiers(scratch, city);
    } else {
        ShareSurplus(scratch, city, surplus);
    }
}

void DistributeComputerReserve(CityId city) {
    if (GetCityReserve(city) == 0 || GetFreeSoldierCapacity(city) == 0) return;
    OfficerList officers = CollectCityOfficers(OfficerFilter::kServing, city);
    // Everybody must hand his soldiers in before the first is served, or the best commanders could
    // not draw on what the others held.
    for (OfficerId officer : officers) ReturnSoldiersToReserve(officer, city, GetOfficerSoldiers(officer));

    SortOfficersByKey(officers, ReserveShareKey);
    // Read once, after the pooling and before the dealing, so that all the officers receive
    // soldiers of the same quality.
    const int training = GetCityReserveTraining(city);
    const int morale = GetCityReserveMorale(city);
    for (OfficerId officer : officers) {
        // The reserve shrinks with each officer served. With 3,000 in it, a first officer with
        // room for 5,000 takes everything, and those after him go without.
        const int soldiers = std::min(GetSoldierCapacity(officer) - GetOfficerSoldiers(officer), GetCityReserve(city));
        if (soldiers <= 0) continue;
        AddOfficerSoldiers(officer, soldiers, training, morale);
        SubCityReserve(city, soldiers);
    }
}

void TrainComputerTroops(const StrategicScratch& scratch, CityId city) {
    if (!scratch.HasCommandsLeft()) return;
    const OfficerList officers = ListDrillOfficers(city);
    // Checked before an officer is picked, so that nobody is put to work when no troops need
    // training.
    if (officers.empty() || CountOfficersNeedingTraining(city) == 0) return;
    TrainOfficerTroops(city, RankByWar(officers).front());
}

}  // namespace tessaral
