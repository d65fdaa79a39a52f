/*
 * Runs two kinds of rebellion: a discontented officer rises against the city he serves in, or free
 * officers seize a city that has no governor. Both give up at once without a free force slot. A
 * revolt is announced and fought, then either founds a force or scatters the malcontents; an
 * uprising, once announced, succeeds without a fight. Success in either goes through
 * FoundBreakawayForce, which must come before the city is transferred because it divides the old
 * owner's stock.
 */
#include "calendar/rebellion/revolts.h"

#include <functional>

#include "calendar/lots.h"
#include "calendar/presenter/event_presenter.h"
#include "calendar/presenter/narration.h"
#include "calendar/rebellion/independence.h"
#include "core/game_observer.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/territory.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"
#include "messages/calendar/rebellion.h"

namespace tessaral {
namespace {

constexpr int kSoldiersLostPercent = 10;
constexpr int kLoyaltyLostPercent = 15;
constexpr int kLoyaltyBarringUprising = 60;
constexpr int kFewestInsurgents = 3;

bool IsMalcontent(OfficerId officer) { return IsOfficerDiscontent(officer) && !IsPlantedAgent(officer); }

// An officer in the same city as his ruler does not dare. The rest of the malcontents draw a
// random key of at least 1, and 0 rules a man out.
OfficerId PickRebelOfficer() {
    return PickHighest(CollectAllOfficers(OfficerFilter::kNonGovernors), [](OfficerId officer) {
        const bool watched = GetOfficerCity(officer) == GetOfficerCity(GetOfficerRuler(officer));
        return !watched && IsMalcontent(officer) ? RandomBelow(kOfficerCount) + 1 : 0;
    });
}

void AnnounceRevolt(OfficerId rebel, CityId city) {
    GetEventPresenter().PointOutRevolt(city);
    if (!IsOfficerOfPlayerForce(rebel)) return Tell(msg::kOfficerRevolts, city, rebel);
    // Called directly because the shorthands of narration.h offer only silence or the sounds of
    // success and failure for a timed box.
    GetEventPresenter().ShowNotice(FormatMessage(msg::kOurOfficerRevolts, city, rebel), SoundEffect::kRevolt,
                                   kNoticeUnits);
}

// The tenth of the soldiers is lost before the roll, so the city pays it whichever way the fight
// goes. War 80 gives the rebel a chance of 40 percent.
bool FightRevolt(OfficerId rebel, CityId city) {
    for (OfficerId officer : CollectCityOfficers(OfficerFilter::kServing, city)) {
        SubOfficerSoldiers(officer, PercentOf(GetOfficerSoldiers(officer), kSoldiersLostPercent));
    }
    return ChancePercent(GetOfficerWar(rebel) / 2);
}

void CompleteRevolt(OfficerId rebel, CityId city, ForceId new_force) {
    const ForceId old_force = GetOfficerForce(rebel);
    const bool ours = IsPlayerForce(old_force);
    const std::string news = FormatMessage(ours ? msg::kOurCityFallsToRevolt : msg::kCityFallsToRevolt, city,
                                           GetForceRuler(old_force), rebel);
    GetEventPresenter().ShowPicture(EventPicture::kRebellion, news, SoundEffect::kRebellion, CaptionFor(ours));

    FoundBreakawayForce(city, rebel, new_force);
    // Entering it anew as a ruler unseats the governor.
    MoveOfficerToCity(rebel, city);
    // Has to follow the move. It deals with the officers listed after the rebel, so he must
    // already stand at the head for the unseated governor to take sides too.
    SettleIndependentCity(city, rebel, new_force, old_force);
}

// A city loyalty of 60 falls by 9 to 51. Not only the rebel flees: all malcontents serving in the
// city go with him, and he is among them because he was picked by the same test.
void FailRevolt(CityId city) {
    const ForceId force = GetCityOwner(city);
    SubCityLoyalty(city, PercentOf(GetCityLoyalty(city), kLoyaltyLostPercent));
    // Collected before anyone is sent away, since leaving changes who serves here; the news below
    // needs the same list.
    const OfficerList fugitives = CollectCityOfficersKeyed(OfficerFilter::kServing, city, IsMalcontent);
    for (OfficerId officer : fugitives) {
        SendOfficerAway(officer, force, PickRefuge(CollectCities(CityFilter::kAdjacent, city), force));
    }
    if (!IsPlayerForce(force)) return;
    for (OfficerId officer : fugitives) TellBadNews(msg::kRebelFlees, officer);
}

// Planted agents are left out, so they neither count towards the three that an uprising needs nor
// join it.
OfficerList ListInsurgents(CityId city) {
    return CollectCityOfficersKeyed(OfficerFilter::kFree, city, std::not_fn(IsPlantedAgent));
}

bool IsRipeForUprising(CityId city) {
    return !IsCityUnowned(city) && GetCityLoyalty(city) < kLoyaltyBarringUprising &&
           IsNoOfficer(GetCityOfficerHead(city)) && std::ssize(ListInsurgents(city)) >= kFewestInsurgents;
}

// Comes before SeizeCity, while the city still has the owner and ruler whom the news names.
void AnnounceUprising(CityId city, OfficerId leader) {
    const bool ours = IsPlayerCity(city);
    GetEventPresenter().PointOutRevolt(city);
    Speak(leader, msg::kUprisingLeaderCalls, city, leader);
    const std::string news =
        FormatMessage(ours ? msg::kOurCityRises : msg::kCityRises, city, GetCityRulerOfficer(city), leader);
    GetEventPresenter().ShowPicture(EventPicture::kUprising, news,
                                    ours ? std::optional(SoundEffect::kFailure) : std::nullopt, CaptionFor(ours));
}

void EnterService(OfficerId officer, CityId city) {
    JoinForceInCity(officer, city, JoinKind::kFromFreedom);
    ClearOfficerActed(officer);
}

// The order carries the result. The leader enters service and founds his force while the city is
// still the old owner's, so that the stock can be split; his followers enter only after the
// transfer, when the city is his.
void SeizeCity(CityId city, OfficerId leader, ForceId new_force) {
    const ForceId old_force = GetCityOwner(city);
    EnterService(leader, city);
    FoundBreakawayForce(city, leader, new_force);
    TransferCity(city, new_force);
    RaiseRebelTroops(leader);
    GetGameObserver().OnCityChangedHands(city);

    // The leader has entered service by now, so he is no longer among the free officers listed.
    for (OfficerId follower : ListInsurgents(city)) {
        EnterService(follower, city);
        // A distance of 30 from the leader puts loyalty 10 below the maximum.
        SetOfficerLoyalty(follower, kMaxLoyalty - GetCompatibilityDistance(leader, follower) / 3);
        RaiseRebelTroops(follower);
    }
    SetIndependenceHostility(old_force, new_force);
}

}  // namespace

void RunOfficerRevolt() {
    const ForceId slot = FindFreeForceSlot();
    if (IsNoForce(slot)) return;
    const OfficerId rebel = PickRebelOfficer();
    if (IsNoOfficer(rebel)) return;

    // Kept here because a failed revolt sends the rebel to another city.
    const CityId city = GetOfficerCity(rebel);
    AnnounceRevolt(rebel, city);
    if (FightRevolt(rebel, city)) {
        CompleteRevolt(rebel, city, slot);
    } else {
        FailRevolt(city);
    }
}

void RunFreeOfficerUprising() {
    const ForceId slot = FindFreeForceSlot();
    if (IsNoForce(slot)) return;
    const CityList cities = CollectAllCitiesKeyed(CityFilter::kAll, IsRipeForUprising);
    if (cities.empty()) return;

    const CityId city = RandomEntry(cities);
    // A point of ambition weighs as much as six of charm: ambition 10 with charm 50 makes 110 and
    // beats ambition 12 with charm 30, which makes 102.
    const OfficerId leader = PickHighest(ListInsurgents(city), [](OfficerId officer) {
        return GetOfficerAmbition(officer) * 6 + GetOfficerCharm(officer);
    });
    // The city has at least three insurgents, so this happens only if no key is above 0.
    if (IsNoOfficer(leader)) return;
    AnnounceUprising(city, leader);
    SeizeCity(city, leader, slot);
}

}  // namespace tessaral
