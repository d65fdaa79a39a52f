/*
 * Moves officers between the ruler's cities in two passes. The first sends strong, ready men from
 * a city with strength to spare to the front; the second sends the weakest to where fewest serve.
 * Each pass lists the movers afresh, so the second does not see those whom the first sent away.
 * The scores in the scratch stay as they were, and MoveForward keeps a running margin of its own
 * instead.
 */
#include "strategy/computer/postings.h"

#include <algorithm>

#include "core/game_observer.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/rules/strength.h"
#include "framework/base/random.h"
#include "strategy/computer/attack.h"
#include "strategy/rules/moves.h"
#include "strategy/rules/reach.h"
#include "strategy/rules/tasks.h"

namespace tessaral {
namespace {

constexpr int kLargestDeficitKey = 50000;
constexpr int kSmallestGarrison = 3;
/// An officer will not be missed when the city's side is this many times as strong as he.
constexpr int kStrengthToSpareOfficer = 50;

int CountServing(CityId city) { return static_cast<int>(CollectCityOfficers(OfficerFilter::kServing, city).size()); }

OfficerList ListMovers(CityId city, SortOrder by_strength) {
    OfficerList movers = ListCityOfficersForTask(city, {kMoveVigour});
    SortOfficersByKey(movers, OfficerStrengthNearby, by_strength);
    return movers;
}

void SendOfficer(OfficerId officer, CityId destination) {
    // Asked before the move, because his arrival can give the city an owner.
    const bool was_unowned = IsCityUnowned(destination);
    MoveOfficerToCity(officer, destination);
    OfficerPerformTask(officer, kMoveVigour, kMoveExperience);
    if (was_unowned) GetGameObserver().OnCityChangedHands(destination);
}

int CityDeficitKey(const CityScores& scores) {
    // Own side 200,000 against 500,000 gives 3000; a city that matches its threat gives 0.
    return std::clamp((scores.opposing - scores.own_side) / 100, 0, kLargestDeficitKey);
}

CityId FirstEmptyMoveTarget(CityId city) {
    const CityList targets = ListMoveTargetsFromCity(city);
    const auto empty = std::find_if(targets.begin(), targets.end(), IsCityUnowned);
    return empty == targets.end() ? kNoCity : *empty;
}

CityId ChooseFront(StrategicScratch& scratch, CityId city) {
    const CityId pressed =
        PickHighest(ListConnectedOwnCities(city), [&](CityId other) { return CityDeficitKey(scratch.Of(other)); });
    // With no city in need he goes on only when an attack is allowed; otherwise the answer is no
    // city and nobody moves forward.
    if (!IsNoCity(pressed) || !MayAttackFrom(scratch, kNoCity)) return pressed;

    const CityId empty = FirstEmptyMoveTarget(city);
    if (IsNoCity(empty) || scratch.move_made) return scratch.source;
    scratch.move_made = true;
    return empty;
}

/// The better his men are trained, the likelier.
bool IsReadyForFront(OfficerId officer) {
    return GetOfficerSoldiers(officer) == GetSoldierCapacity(officer) && ChancePercent(GetOfficerTraining(officer));
}

bool MoveForward(StrategicScratch& scratch, CityId city) {
    int margin = scratch.Of(city).own_side - scratch.Of(city).opposing;
    if (city == scratch.source || margin <= 0) return false;
    const CityId front = ChooseFront(scratch, city);
    if (IsNoCity(front) || front == city) return false;

    bool moved = false;
    for (OfficerId officer : ListMovers(city, SortOrder::kDescending)) {
        // Counted again on each pass, since every move shrinks the garrison: at 4 one man may
        // still go, at 3 nobody.
        if (CountServing(city) <= kSmallestGarrison || margin <= 0) break;
        const int strength = OfficerStrengthNearby(officer);
        // With a margin of 500 a man of strength 600 is skipped, but a later one of 400 may go and
        // leaves 100.
        if (!IsReadyForFront(officer) || strength > margin) continue;
        SendOfficer(officer, front);
        margin -= strength;
        moved = true;
    }
    return moved;
}

int CityOfficerCountKey(CityId city) { return CountServing(city) + 1; }

bool SpreadOut(const StrategicScratch& scratch, CityId city) {
    bool moved = false;
    for (OfficerId officer : ListMovers(city, SortOrder::kAscending)) {
        // The list runs from weak to strong, so the first who is too strong ends it: an own side
        // of 10,000 spares men up to strength 200.
        if (kStrengthToSpareOfficer * OfficerStrengthNearby(officer) > scratch.Of(city).own_side) break;
        const CityId emptiest = PickLowest(ListConnectedOwnCities(city), CityOfficerCountKey);
        // A move must narrow the gap: from 5 to 3 gives 4 and 4, while from 4 to 3 would only swap
        // the numbers.
        if (IsNoCity(emptiest) || CountServing(emptiest) + 1 >= CountServing(city)) break;
        SendOfficer(officer, emptiest);
        moved = true;
    }
    return moved;
}

}  // namespace

void MoveComputerOfficers(StrategicScratch& scratch, CityId city) {
    if (!scratch.HasCommandsLeft() || !HasOfficerForTask(city, {kMoveVigour})) return;
    const bool advanced = MoveForward(scratch, city);
    // Kept in a variable of its own so that this pass also runs when the first has moved somebody.
    const bool spread = SpreadOut(scratch, city);
    if (advanced || spread) UseForceCommands(scratch.force, 1);
}

}  // namespace tessaral
