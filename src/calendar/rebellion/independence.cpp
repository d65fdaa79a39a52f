/*
 * Lets a governor break away with his city, and supplies the steps that other rebellions reuse.
 * RunGovernorIndependence needs a free force slot and a willing governor, then passes both to
 * MakeGovernorIndependent, which shows the news, founds the force, hands over the city and lets
 * the other officers choose a side. The order matters: the news and the split of the stock read
 * the old allegiance and ownership, so they come before these change. Hostility towards the new
 * force is set last.
 */
#include "calendar/rebellion/independence.h"

#include "calendar/presenter/narration.h"
#include "calendar/upheaval.h"
#include "core/game_observer.h"
#include "core/records/city.h"
#include "core/records/officer.h"
#include "core/rules/force_life.h"
#include "core/rules/queries.h"
#include "core/rules/relations.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "framework/base/random.h"
#include "messages/calendar/rebellion.h"

namespace tessaral {
namespace {

constexpr int kLoyaltyBarringIndependence = 80;
constexpr int kHonourBarringIndependence = 10;
constexpr int kLeastAmbitionForIndependence = 10;
constexpr int kLoyaltyToOldMaster = 70;
// Has to stay above the loyalty keys in PickRetreatCity, or a loyal city could be preferred to the
// ruler's own.
constexpr int kRetreatKeyOfCapital = 200;
constexpr int kRebelTrainingPercentOfWar = 80;

constexpr int kHostilityOfOldForce = 100;
constexpr int kHostilityOfItsAllies = 50;
constexpr int kHostilityOfOthers = 20;

// The three bounds come first, and the dice are rolled only for a man who meets them. Ambition 12,
// honour 5 and loyalty 60 give (12 - 5 + 65) * 2 - 60 = 84 percent. Even the least inclined who
// qualifies, with 10, 9 and 79, has 53 percent.
bool RollAmbition(OfficerId governor) {
    const int loyalty = GetOfficerLoyalty(governor);
    const int honour = GetOfficerHonour(governor);
    const int ambition = GetOfficerAmbition(governor);
    return loyalty < kLoyaltyBarringIndependence && honour < kHonourBarringIndependence &&
           ambition >= kLeastAmbitionForIndependence && ChancePercent((ambition - honour + 65) * 2 - loyalty);
}

// A key of 0 rules a city out; the others draw 1 to 200, so that chance decides among them.
// CanGovernorRebel is asked first, which ensures that there is a governor to put the question to.
CityId PickCityWhoseGovernor(bool (*wants_to_rebel)(OfficerId)) {
    return PickHighest(CollectAllCities(), [&](CityId city) {
        return CanGovernorRebel(city) && wants_to_rebel(GetCityOfficerHead(city)) ? RandomBelow(200) + 1 : 0;
    });
}

// Discontented governors go first. Ambition is rolled only when none of them can rebel.
CityId PickIndependenceCity() {
    const CityId city = PickCityWhoseGovernor(IsOfficerDiscontent);
    return IsNoCity(city) ? PickCityWhoseGovernor(RollAmbition) : city;
}

// Must run while the governor still serves his old master, for both the ruler named and the choice
// of wording are read from his present allegiance.
void ShowIndependenceNews(CityId city, OfficerId governor) {
    const OfficerId ruler = GetOfficerRuler(governor);
    const bool ours = IsOfficerOfPlayerForce(governor);
    GetEventPresenter().PointOutRevolt(city);
    Speak(governor, msg::kGovernorDeclares, city, governor, ruler);
    const std::string news =
        FormatMessage(ours ? msg::kOurGovernorSecedes : msg::kGovernorSecedes, city, ruler, governor);
    GetEventPresenter().ShowPicture(EventPicture::kRebellion, news, SoundEffect::kRebellion, CaptionFor(ours));
}

// Must run before TransferCity, since the owner of the city tells whose stock is divided. With
// 1000 gold and 3 cities the new force gets 333 and the old keeps 667: the remainder stays behind.
void SplitStockOnIndependence(CityId city, ForceId new_force) {
    const ForceId old_force = GetCityOwner(city);
    const int cities = static_cast<int>(CollectCities(CityFilter::kOwn, city).size());
    SetForceGold(new_force, GetForceGold(old_force) / cities);
    SubForceGold(old_force, GetForceGold(new_force));
    SetForceProvisions(new_force, GetForceProvisions(old_force) / cities);
    SubForceProvisions(old_force, GetForceProvisions(new_force));
}

/// Where the loyal can go without leaving their master's land.
CityId PickRetreatCity(CityId lost) {
    return PickHighest(CollectCities(CityFilter::kConnected, lost), [&](CityId city) {
        if (city == lost) return 0;
        const OfficerId head = GetCityOfficerHead(city);
        // The added 1 keeps a city of loyalty 0 eligible, as a key of 0 means no choice.
        return !IsNoOfficer(head) && IsOfficerRuler(head) ? kRetreatKeyOfCapital : GetCityLoyalty(city) + 1;
    });
}

void JoinIndependentForce(ForceId force, OfficerId officer, int loyalty) {
    ResignAsAdvisor(officer);
    SetOfficerLoyalty(officer, loyalty);
    SetOfficerForce(officer, force);
    ClearOfficerDiscontent(officer);
    SetOfficerGeneralRank(officer, kNoRank);
    RaiseRebelTroops(officer);
}

/// The more he loved his old master, the less he will love the new one.
void TakeSides(OfficerId officer, ForceId new_force, CityId retreat) {
    const int loyalty = GetOfficerLoyalty(officer);
    if (IsOfficerDiscontent(officer)) {
        // Discontent outweighs loyalty. A distance of 50 from the new ruler costs 10 points of the
        // maximum.
        const int distance = GetCompatibilityDistance(GetForceRuler(new_force), officer);
        JoinIndependentForce(new_force, officer, kMaxLoyalty - distance / 5);
    } else if (loyalty < kLoyaltyToOldMaster) {
        // A loyalty of 60 becomes 48 to 57: 90 less 42, plus 0 to 9.
        JoinIndependentForce(new_force, officer, RandomBelow(10) - PercentOf(loyalty, 70) + 90);
    } else if (!IsNoCity(retreat)) {
        MoveOfficerToCity(officer, retreat);
    } else if (IsPlantedAgent(officer) || RandomBelow(2) != 0) {
        // With nowhere to retreat, a planted agent stays for certain and anyone else on an even
        // chance. A loyalty of 90 becomes 19 to 23.
        JoinIndependentForce(new_force, officer, RandomBelow(5) - PercentOf(loyalty, 90) + 100);
    } else {
        const CityList neighbours = CollectCities(CityFilter::kAdjacent, GetOfficerCity(officer));
        SendOfficerAway(officer, new_force, PickHighest(neighbours, [](CityId) { return RandomBelow(100) + 1; }));
    }
}

// The old force is tested first, then its allies, so neither falls through to the milder value for
// others. The new force has no hostility to itself.
int HostilityToBreakaway(ForceId force, ForceId old_force, ForceId new_force) {
    if (force == old_force) return kHostilityOfOldForce;
    if (AreForcesAllied(old_force, force)) return kHostilityOfItsAllies;
    return force == new_force ? 0 : kHostilityOfOthers;
}

}  // namespace

bool CanGovernorRebel(CityId city) {
    if (IsCityUnowned(city)) return false;
    const OfficerId governor = GetCityOfficerHead(city);
    return !IsNoOfficer(governor) && !IsOfficerRuler(governor) && !IsPlantedAgent(governor) &&
           !IsOfficerPledged(governor) && !IsSpecialPerson(governor);
}

bool RunGovernorIndependence() {
    const ForceId slot = FindFreeForceSlot();
    if (IsNoForce(slot)) return false;
    const CityId city = PickIndependenceCity();
    if (IsNoCity(city)) return false;
    MakeGovernorIndependent(city, GetCityOfficerHead(city), slot);
    return true;
}

ForceId FindFreeForceSlot() {
    const ForceList slots = CollectAllForces(ForceFilter::kDestroyed);
    return slots.empty() ? kNoForce : slots.front();
}

void MakeGovernorIndependent(CityId city, OfficerId governor, ForceId new_force) {
    if (!IsUpheavalScripted()) ShowIndependenceNews(city, governor);
    // Read before the founding, which moves the governor to the new force.
    const ForceId old_force = GetOfficerForce(governor);
    FoundBreakawayForce(city, governor, new_force);
    SettleIndependentCity(city, governor, new_force, old_force);

    for (ForceId force : CollectAllForces()) {
        if (force != old_force && IsPlayerForce(force)) {
            ObjectiveIndependenceHappened(old_force, GetForceObjective(force));
        }
    }
}

void FoundBreakawayForce(CityId city, OfficerId ruler, ForceId new_force) {
    InstallNewRuler(new_force, ruler);
    SplitStockOnIndependence(city, new_force);
    // Fame 2500 and charm 80 give 3 * (25 + 80) + 300 = 615. Fame counts only in whole hundreds.
    SetForceReputation(new_force, 3 * (GetOfficerFame(ruler) / 100 + GetOfficerCharm(ruler)) + 300);
    ClearOfficerDiscontent(ruler);
}

void SettleIndependentCity(CityId city, OfficerId ruler, ForceId new_force, ForceId old_force) {
    // Chosen before the transfer, while the city is still joined to the rest of its old owner's
    // land.
    const CityId retreat = PickRetreatCity(city);
    TransferCity(city, new_force);
    GetGameObserver().OnCityChangedHands(city);
    RaiseRebelTroops(ruler);
    // Starts behind the ruler, so he takes no side himself. He must head the list by now, or those
    // before him would be left out.
    for (OfficerId officer : ListOfficersFrom(GetNextOfficerInList(ruler))) TakeSides(officer, new_force, retreat);
    SetIndependenceHostility(old_force, new_force);
}

// Charm 70 fills 70 percent of the capacity, and the cap holds if charm exceeds 100. War 70 gives
// training 56 and morale 37, two thirds rounded down.
void RaiseRebelTroops(OfficerId officer) {
    const int capacity = GetSoldierCapacity(officer);
    const int training = std::min(PercentOf(GetOfficerWar(officer), kRebelTrainingPercentOfWar), kMaxTraining);
    SetOfficerSoldiers(officer, std::min(PercentOf(capacity, GetOfficerCharm(officer)), capacity));
    SetOfficerTraining(officer, training);
    SetOfficerMorale(officer, training * 2 / 3);
}

// Writes both directions alike, and so replaces whatever hostility the slot held before.
void SetIndependenceHostility(ForceId old_force, ForceId new_force) {
    for (ForceId force : AllForces()) {
        const int hostility = HostilityToBreakaway(force, old_force, new_force);
        SetForceHostility(force, new_force, hostility);
        SetForceHostility(new_force, force, hostility);
    }
}

// The shunned force depends on the caller: TakeSides passes the new force, FailRevolt the master
// whom the rebels served.
void SendOfficerAway(OfficerId officer, ForceId shunned, CityId destination) {
    MakeOfficerFree(officer, destination);
    SetOfficerShunnedForce(officer, shunned);
}

}  // namespace tessaral
