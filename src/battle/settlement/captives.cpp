/*
 * Decides what becomes of the winning camp's prisoners. DecideCaptives takes them from both sides'
 * lists and settles ordinary officers first, rulers last. Judge gets the fate from a dialog for a
 * player's force and from DecideCaptiveFate for a computer's; it is then carried out as service,
 * release or execution. WillCaptiveJoin and FindReleaseCity serve both paths, and both may draw
 * random numbers, so each further call can give a different answer.
 */
#include "battle/settlement/captives.h"

#include <algorithm>
#include <vector>

#include "battle/presenter/presenter.h"
#include "battle/rules/withdrawal.h"
#include "battle/state/sides.h"
#include "core/game_observer.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/rules/force_life.h"
#include "core/rules/network.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/script/format_message.h"
#include "framework/base/random.h"
#include "messages/battle/settlement.h"

namespace tessaral {
namespace {

constexpr int kMercyReputation = 2;
constexpr int kExecutionDisgrace = 5;
constexpr int kRegicideDisgrace = 20;
constexpr int kHostilityForLostOfficer = 6;
// A computer spares those who have one ability this high, or three that add up to this.
constexpr int kUsefulAbility = 70;
constexpr int kUsefulAbilitySum = 150;

// The captor is the force of the side that holds the prisoner, which may be the ally and not the
// main force.
struct Captive {
    ForceId captor;
    OfficerId officer;
};

bool HasReleaseCity(OfficerId officer) { return !IsNoCity(FindReleaseCity(officer)); }

/// Near and thinly manned is best; an unowned city is the last resort.
int ScoreReleaseCity(CityId city) {
    // An unowned city scores 1 to 100, by chance. One at distance 2 with 7 officers scores 48 *
    // 1000 - 7 = 47993, so the number of officers matters only between cities equally far away.
    if (IsCityUnowned(city)) return 1 + RandomBelow(100);
    const int officers = static_cast<int>(CollectCityOfficers(OfficerFilter::kServing, city).size());
    return (50 - GetCityDistance(BattleCity(), city, MarchMode::kAnyRoad)) * 1000 - officers;
}

/// Only a computer's ruler who has lost every city can be taken into service.
bool CanRulerSubmit(OfficerId ruler) {
    return IsNoCity(GetForceFirstCity(GetOfficerForce(ruler))) && !IsOfficerOfPlayerForce(ruler);
}

/// For one who has a lord to go back to.
bool WillDesertLord(OfficerId captive, int distance_to_captor) {
    const OfficerId lord = GetOfficerRuler(captive);
    if (AreOfficersSameClan(captive, lord)) return false;
    const int honour = GetOfficerHonour(captive);
    const int loyalty = GetOfficerLoyalty(captive);
    // Four ties are counted: closeness to his lord, high honour, high loyalty and distance from
    // the captor. With one or none he deserts, with three or four he stays.
    const int ties =
        (GetCompatibilityDistance(captive, lord) <= 10) + (honour >= 12) + (loyalty >= 85) + (distance_to_captor >= 10);
    if (ties != 2) return ties < 2;
    // Exactly two ties leave it to a roll. Honour 10 and loyalty 80 give 30 + 80 - 70 = 40 percent
    // to stay.
    return !ChancePercent(std::max(3 * honour + loyalty - 70, 0));
}

CaptiveFate DecideRulerFate(ForceId captor, OfficerId ruler) {
    if (HasReleaseCity(ruler)) {
        // Charm works for him and hostility against him: charm 60 and hostility 100 give a 55
        // percent chance of release.
        const int mercy = GetOfficerBaseCharm(ruler) + 95 - GetForceHostility(captor, GetOfficerForce(ruler));
        return ChancePercent(std::max(mercy, 0)) ? CaptiveFate::kRelease : CaptiveFate::kExecute;
    }
    // Without a city to return to, he either submits or dies. The roll for joining is made only if
    // he may submit at all.
    return CanRulerSubmit(ruler) && WillCaptiveJoin(captor, ruler) ? CaptiveFate::kJoin : CaptiveFate::kExecute;
}

Message<2> ChooseReply(CaptiveFate fate, bool willing) {
    if (fate == CaptiveFate::kJoin) return willing ? msg::kCaptiveAgrees : msg::kCaptiveRefuses;
    return fate == CaptiveFate::kRelease ? msg::kCaptiveReleased : msg::kCaptiveCondemned;
}

CaptiveFate AskCaptiveFate(ForceId captor, OfficerId captive) {
    CaptiveChoices choices;
    if (IsOfficerRuler(captive)) {
        // A ruler is never offered both: release needs a city to go to, and joining is open only
        // when there is none. For other officers the choices keep their defaults.
        choices.release = HasReleaseCity(captive);
        choices.join = !choices.release && CanRulerSubmit(captive);
    }
    // Rolled once, before the dialog opens, so asking him again cannot change his mind.
    const bool willing = WillCaptiveJoin(captor, captive);
    return BattleDialog().AskCaptiveFate(captive, choices, [&](CaptiveFate fate) {
        // The second value is false only when he is asked to join and is unwilling.
        return CaptiveReply{FormatMessage(ChooseReply(fate, willing), captive, GetForceRuler(captor)),
                            fate != CaptiveFate::kJoin || willing};
    });
}

/// Whatever his fate, he loses his treasures.
CaptiveFate Judge(Captive captive) {
    const CaptiveFate fate = IsPlayerForce(captive.captor) ? AskCaptiveFate(captive.captor, captive.officer)
                                                           : DecideCaptiveFate(captive.captor, captive.officer);
    TransferAllItems(captive.officer, GetForceRuler(captive.captor));
    return fate;
}

void AnnounceCaptiveFate(Captive captive, Message<2> news) {
    // Fates of a computer's ordinary officers pass without news.
    if (!IsOfficerOfPlayerForce(captive.officer) && !IsOfficerRuler(captive.officer)) return;
    BattleDialog().ShowTimedMessage(FormatMessage(news, captive.officer, GetForceRuler(captive.captor)),
                                    kBattleMessageUnits);
}

void EnterCaptorsService(Captive captive) {
    // The battle city is used if the captor owns it. Otherwise, as for an ally, the captive goes
    // where the captor's own ruler would return.
    const CityId city =
        GetCityOwner(BattleCity()) == captive.captor ? BattleCity() : FindReleaseCity(GetForceRuler(captive.captor));
    JoinForce(captive.officer, captive.captor, city, JoinKind::kCaptive);
    InsertOfficerIntoCity(city, captive.officer);
    BattleDialog().RedrawCityOnMap(city);
}

void CaptiveJoins(Captive captive) {
    AnnounceCaptiveFate(captive, msg::kCaptiveJoinedCaptor);
    EnterCaptorsService(captive);
}

/// In or next to the battle city, and out of the victor's land if he can.
CityId PickFreeOfficerCity() {
    CityList nearby = ListCityNeighbours(BattleCity());
    nearby.insert(nearby.begin(), BattleCity());
    CityList abroad = nearby;
    // The land avoided is that of the winning camp's main force, even when its ally is the captor.
    // The winner must be known by now, since value() throws without one.
    std::erase_if(abroad, [](CityId city) { return GetCityOwner(city) == GetCampMainForce(GetWinningCamp().value()); });
    // When the victor owns all of them, the whole list is used, so there is always a city to pick.
    return RandomEntry(abroad.empty() ? nearby : abroad);
}

/// With nowhere to return to, he becomes a free officer who will not serve his captor.
void ReleaseCaptive(Captive captive) {
    const OfficerId officer = captive.officer;
    AddForceReputation(captive.captor, kMercyReputation);
    AnnounceCaptiveFate(captive, msg::kCaptiveWasReleased);
    if (const CityId city = FindReleaseCity(officer); !IsNoCity(city)) {
        // Read before he enters, since his arrival can change who owns the city.
        const bool was_unowned = IsCityUnowned(city);
        InsertOfficerIntoCity(city, officer);
        if (was_unowned) BattleDialog().RedrawCityOnMap(city);
        return;
    }
    const CityId city = PickFreeOfficerCity();
    // A free officer keeps no troops, so his soldiers go back to the reserve before he is added to
    // the city.
    ReturnSoldiersToReserve(officer, city, GetOfficerSoldiers(officer));
    AddFreeOfficerToCity(city, officer);
    SetOfficerShunnedForce(officer, captive.captor);
}

void ExecuteOfficer(Captive captive) {
    SubForceReputation(captive.captor, kExecutionDisgrace);
    AnnounceCaptiveFate(captive, msg::kCaptiveWasExecuted);
    ResignAsAdvisor(captive.officer);
    SetOfficerStatus(captive.officer, OfficerStatus::kDead);
}

void ExecuteRuler(Captive captive) {
    SubForceReputation(captive.captor, kRegicideDisgrace);
    // It is the dead ruler's force that comes to hate the captor, as far as hostility goes.
    SetForceHostility(GetOfficerForce(captive.officer), captive.captor, kMaxHostility);
    SetOfficerCity(captive.officer, kNoCity);
    GetGameObserver().OnRulerDied(captive.officer);
    SetOfficerStatus(captive.officer, OfficerStatus::kDead);
}

void CapturedRulerJoins(Captive captive) {
    AnnounceCaptiveFate(captive, msg::kCaptiveJoinedCaptor);
    // His old force is ended while his record still names it; EnterCaptorsService then moves him
    // to the captor's.
    EliminateForce(GetOfficerForce(captive.officer));
    EnterCaptorsService(captive);
}

void SettleOfficer(Captive captive) {
    // An agent of the captor simply comes home. He is not judged, so he keeps his treasures, and
    // his former force gains no hostility.
    if (IsPlantedAgentOf(captive.officer, captive.captor)) return CaptiveJoins(captive);
    const CaptiveFate fate = Judge(captive);
    if (fate == CaptiveFate::kRelease) return ReleaseCaptive(captive);
    // Added before he joins, while his record still names the force that lost him. Release returns
    // earlier and adds none.
    AddForceHostility(GetOfficerForce(captive.officer), captive.captor, kHostilityForLostOfficer);
    (fate == CaptiveFate::kJoin ? CaptiveJoins : ExecuteOfficer)(captive);
}

void SettleRuler(Captive captive) {
    switch (Judge(captive)) {
        case CaptiveFate::kJoin: return CapturedRulerJoins(captive);
        case CaptiveFate::kRelease: return ReleaseCaptive(captive);
        case CaptiveFate::kExecute: return ExecuteRuler(captive);
    }
}

}  // namespace

void DecideCaptives(Camp winner) {
    std::vector<Captive> rulers;
    for (const Side side : SidesOf(winner)) {
        for (const OfficerId officer : GetSidePrisoners(side)) {
            RemoveFromSidePrisoners(side, officer);
            const Captive captive{GetSideForce(side), officer};
            if (IsOfficerRuler(officer)) {
                rulers.push_back(captive);
            } else {
                SettleOfficer(captive);
            }
        }
    }
    // Rulers wait until the end because the others' fates depend on their lord and his cities, and
    // a ruler who joins brings his force to an end.
    for (const Captive ruler : rulers) SettleRuler(ruler);
}

CaptiveFate DecideCaptiveFate(ForceId captor, OfficerId captive) {
    if (IsOfficerRuler(captive)) return DecideRulerFate(captor, captive);
    const int sum = GetOfficerPolitics(captive) + GetOfficerIntelligence(captive) + GetOfficerWar(captive);
    // Both tests must fail him. With no base ability of 70, scores of 60, 50 and 39 add up to 149
    // and mean death, while one point more spares him.
    if (GetOfficerMaxAbility(captive, AbilityBasis::kBase) < kUsefulAbility && sum < kUsefulAbilitySum) {
        return CaptiveFate::kExecute;
    }
    // A useful officer who will not serve is let go, not killed.
    return WillCaptiveJoin(captor, captive) ? CaptiveFate::kJoin : CaptiveFate::kRelease;
}

bool WillCaptiveJoin(ForceId captor, OfficerId captive) {
    const int distance = GetCompatibilityDistance(captive, GetForceRuler(captor));
    const int honour = GetOfficerHonour(captive);
    // Reluctance is taken from 100 percent, and at 100 or more he never agrees.
    const auto overcomes = [](int reluctance) { return ChancePercent(std::max(kPercent - reluctance, 0)); };
    // Distance 30, ambition 10 and honour 8 give a reluctance of 10 + 30 + 8 = 48, so a ruler
    // agrees in 52 percent of cases.
    if (IsOfficerRuler(captive)) return overcomes(distance / 3 + 3 * GetOfficerAmbition(captive) + honour);
    // One with a city to return to weighs his lord against the captor. One without looks only at
    // the captor and his own honour: distance 20 and honour 10 leave 60 percent.
    return HasReleaseCity(captive) ? WillDesertLord(captive, distance) : overcomes(distance + 2 * honour);
}

CityId FindReleaseCity(OfficerId officer) {
    const CityList cities = ListRetreatCities(officer);
    const CityId home = GetOfficerCity(officer);
    // His own city is taken before any other is weighed, so that no chance is drawn for them.
    if (std::find(cities.begin(), cities.end(), home) != cities.end()) return home;
    CityId best;
    int best_score = 0;
    for (const CityId city : cities) {
        const int score = ScoreReleaseCity(city);
        // Only a higher score replaces the best, so the earlier city wins a tie. With no cities
        // the result stays none, which callers take to mean that he cannot return.
        if (score > best_score) {
            best = city;
            best_score = score;
        }
    }
    return best;
}

}  // namespace tessaral
