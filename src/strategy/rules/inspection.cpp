/*
 * Chooses what an officer meets on his inspection of a city and applies the choice that is made
 * about it. The event comes first, then the function for the chosen action, and last the closing
 * step, which takes the experience bonus that some actions return and marks the city as inspected.
 * Effects fall on the city's loyalty and on the reputation and stores of its owner. Rolls go
 * through the turn's keyed random numbers, mostly with the inspecting officer as the key. The
 * functions that spend do not check the stock, so callers must offer only what the force can pay.
 */
#include "strategy/rules/inspection.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/rules/territory.h"
#include "core/rules/turn_random.h"

namespace tessaral {
namespace {

constexpr int kInspectionVigour = 30;
constexpr int kInspectionExperience = 250;
constexpr int kApril = 4;
constexpr int kJuly = 7;
constexpr int kLeastPrestigeForOffer = 400;
constexpr int kLeastStockForAlms = 100;
constexpr int kMostLoyaltyForAlms = 64;
constexpr int kMostGoldAlms = 10000;
constexpr int kMostProvisionsAlms = 50000;
constexpr int kRecruitMorale = 20;
constexpr int kBanditTraining = 60;
constexpr int kVolunteerTraining = 30;

/// The loyalty that relief earns at least: the sick need gold, the hungry grain.
struct ReliefWorth {
    int gold;
    int provisions;
};
// Indexed by the number of the InspectionEvent, so the four disasters must stay first in that enum
// and in this order: locusts, plague, famine, storm.
constexpr ReliefWorth kReliefWorths[] = {{4, 8}, {8, 4}, {4, 8}, {6, 6}};

int Draw(const Inspection& visit, int limit) { return TurnRandomBelow(limit, visit.officer, kNoOfficer); }
// Without an officer in the key, the result does not depend on who makes the inspection.
int DrawForAnybody(int limit) { return TurnRandomBelow(limit, kNoOfficer, kNoOfficer); }
bool Chance(const Inspection& visit, int percent) { return TurnChancePercent(percent, visit.officer, kNoOfficer); }

ForceId Owner(const Inspection& visit) { return GetCityOwner(visit.city); }

// Loyalty belongs to the city, but reputation to the force that owns it. Left at 0, the second
// amount changes nothing.
void Please(const Inspection& visit, int loyalty, int reputation = 0) {
    AddCityLoyalty(visit.city, loyalty);
    AddForceReputation(Owner(visit), reputation);
}

void Displease(const Inspection& visit, int loyalty, int reputation = 0) {
    SubCityLoyalty(visit.city, loyalty);
    SubForceReputation(Owner(visit), reputation);
}

void Spend(ForceId force, GiftKind kind, int amount) {
    if (kind == GiftKind::kGold) {
        SubForceGold(force, amount);
    } else {
        SubForceProvisions(force, amount);
    }
}

int GetCitySize(CityId city) { return IntSqrt(GetCityPopulation(city)); }
/// A large or contented city is harder to impress.
int GetExpectations(CityId city) { return GetCitySize(city) + GetCityLoyalty(city); }
// One percent for every four points by which loyalty falls short of its maximum.
int ChanceOfGrievance(CityId city) { return SubFloorZero(kMaxCityLoyalty, GetCityLoyalty(city)) / 4; }

bool DoBeggarsGather(const Inspection& visit) {
    const ForceId owner = Owner(visit);
    // Both stocks must reach 100, since whether the beggars want gold or provisions is drawn
    // separately, in GetAlmsKind.
    if (std::min(GetForceGold(owner), GetForceProvisions(owner)) < kLeastStockForAlms) return false;
    if (GetCityLoyalty(visit.city) > kMostLoyaltyForAlms) return false;
    // The petition has the same chance and has just failed: with its key this roll would always fail too.
    return TurnChancePercent(ChanceOfGrievance(visit.city), visit.officer, visit.city.number() + kCityCount);
}

}  // namespace

OfficerList ListInspectors(CityId city, TiredOfficers tired) {
    return ListCityOfficersForTask(city, {kInspectionVigour, Duty::kSpecial, tired});
}

bool IsInspectableCity(CityId city) { return !IsCityInspected(city) && !ListInspectors(city).empty(); }

// The order of the tests is the priority. Harvest and disasters are looked at first, in their own
// months, and the rolls for everyday events are reached only when none of those applies. A city
// with both a good harvest and a plague therefore holds its festival in July.
InspectionEvent ChooseInspectionEvent(const Inspection& visit) {
    const CityId city = visit.city;
    const int month = GetMonth();
    // True in January, April, July and October.
    const bool season_begins = month % 3 == 1;
    if (HasCityGoodHarvest(city) && month == kJuly) return InspectionEvent::kHarvestFestival;
    if (HasCityPlague(city) && season_begins) return InspectionEvent::kPlagueRelief;
    if (HasCityLocusts(city) && season_begins && month <= kJuly) return InspectionEvent::kLocustRelief;
    if (HasCityPoorHarvest(city) && month == kJuly) return InspectionEvent::kFamineRelief;
    if ((HasCityFlood(city) || HasCityTyphoon(city)) && month == kApril) return InspectionEvent::kStormRelief;

    if (TurnChancePercent(ChanceOfGrievance(city), visit.officer, city)) return InspectionEvent::kPetition;
    const int prestige = GetForcePrestige(Owner(visit));
    // The least prestige that counts, 400, gives a chance of 6 percent.
    if (prestige >= kLeastPrestigeForOffer && TurnChancePercent(prestige / 65, visit.officer, city)) {
        return InspectionEvent::kOffer;
    }
    // The request for provisions is what remains when nothing else came up. Whether the people
    // really ask is rolled in DoPeopleAskForProvisions.
    return DoBeggarsGather(visit) ? InspectionEvent::kAlmsRequest : InspectionEvent::kProvisionsRequest;
}

// Comes after the event's action, whose bonus it takes. Once the city is marked, IsInspectableCity
// turns it down.
void FinishInspection(const Inspection& visit, int bonus) {
    OfficerPerformTask(visit.officer, kInspectionVigour, kInspectionExperience + bonus);
    UseForceCommands(Owner(visit), 1);
    SetCityInspected(visit.city);
}

// The cost grows with the square root of the population: 90000 people make a size of 300, so 18000
// gold or 75000 provisions.
int GetReliefCost(CityId city, ReliefAction action) {
    if (action == ReliefAction::kGold) return GetCitySize(city) * 60;
    return action == ReliefAction::kProvisions ? GetCitySize(city) * 250 : 0;
}

std::vector<ReliefAction> ListReliefActions(CityId city, InspectionEvent disaster) {
    const ForceId owner = GetCityOwner(city);
    std::vector<ReliefAction> actions;
    if (GetForceGold(owner) >= GetReliefCost(city, ReliefAction::kGold)) actions.push_back(ReliefAction::kGold);
    if (GetForceProvisions(owner) >= GetReliefCost(city, ReliefAction::kProvisions)) {
        actions.push_back(ReliefAction::kProvisions);
    }
    if (disaster == InspectionEvent::kStormRelief) actions.push_back(ReliefAction::kFloodControl);
    // Encouragement costs no goods, so the list is never empty, even for a penniless force.
    actions.push_back(ReliefAction::kEncourage);
    return actions;
}

// Words alone win 1 to 4 loyalty for an officer with charm 80, but cost the force 5 reputation and
// bring no experience bonus. Provisions in a famine win 8 to 12 loyalty and 5 reputation. The
// action should come from ListReliefActions, which has compared the cost with the stock.
int GiveRelief(const Inspection& visit, InspectionEvent disaster, ReliefAction action) {
    if (action == ReliefAction::kEncourage) {
        Please(visit, 1 + Draw(visit, GetOfficerCharm(visit.officer) / 20));
        SubForceReputation(Owner(visit), 5);
        return 0;
    }
    if (action == ReliefAction::kFloodControl) {
        AddCityFloodControl(visit.city, 5 + Draw(visit, 5));
        Please(visit, 1 + Draw(visit, 3), 2);
        return 25;
    }
    const bool gold = action == ReliefAction::kGold;
    const ReliefWorth& worth = kReliefWorths[ToNumber(disaster)];
    Spend(Owner(visit), gold ? GiftKind::kGold : GiftKind::kProvisions, GetReliefCost(visit.city, action));
    Please(visit, (gold ? worth.gold : worth.provisions) + Draw(visit, 5), 5);
    return 75;
}

int EndFestival(const Inspection& visit) {
    Displease(visit, 10, 5);
    const int provisions = WrapU16(GetCityDevelopment(visit.city) * 30 + Draw(visit, 10));
    AddForceProvisions(Owner(visit), provisions);
    return provisions;
}

int JoinFestival(const Inspection& visit) {
    Please(visit, 5 + Draw(visit, 6));
    // Taking part uses up all his vigour, in return for more loyalty and twice the bonus of merely
    // watching.
    SetOfficerVigour(visit.officer, 0);
    return 100;
}

int WatchFestival(const Inspection& visit) {
    Please(visit, 2 + Draw(visit, 3));
    return 50;
}

BanditsOutcome TalkToBandits(const Inspection& visit) {
    // Whatever comes of it, the people resent a lord who treats with bandits.
    Displease(visit, 1 + Draw(visit, 3), 8 + DrawForAnybody(5));
    const int politics = GetOfficerPolitics(visit.officer);
    // With politics 80 the chance is 140 / 2 = 70 percent at difficulty 0 and 46 percent at
    // difficulty 1. On failure the empty outcome brings neither recruits nor bonus, while the
    // displeasure above remains.
    if (!Chance(visit, (politics + 60) / (GetDifficulty() + 2))) return {};
    // Politics 80 brings at least 4000 men and at most 80 * 199 + 499 = 16419.
    const int recruits = politics * (50 + Draw(visit, 150)) + Draw(visit, 500);
    AddCityReserveWithQuality(visit.city, kBanditTraining, kRecruitMorale, recruits);
    return {.succeeded = true, .bonus = 25, .recruits = recruits};
}

BanditsOutcome SuppressBandits(const Inspection& visit) {
    const OfficerId officer = visit.officer;
    const int soldiers = GetOfficerSoldiers(officer);
    const int war = GetOfficerWar(officer);
    // Used as a divisor below, so the difficulty must stay under 3.
    const int ease = 3 - GetDifficulty();
    const bool won = Chance(visit, (soldiers / 200 + war) / (GetDifficulty() + 2));
    if (won) AddOfficerFame(officer, ease * 100);
    // At difficulty 0, war 90 costs 25 / 3 + 1 = 9 percent of his men, and at difficulty 2 it
    // costs 26 percent. The loss is taken from the count read before the fight and does not depend
    // on who won.
    SubOfficerSoldiers(officer, PercentOf(soldiers, SubFloorZero(115, war) / ease + 1));
    // The people honour the attempt, so this is the same in victory and defeat.
    Please(visit, 1 + Draw(visit, 3), 8 + Draw(visit, 5));
    return {.succeeded = won, .bonus = won ? 100 : 50};
}

BanditsOutcome PayBandits(const Inspection& visit) {
    // Paid before the roll: if the bandits stay, the gold is gone and the people are angry as
    // well.
    SubForceGold(Owner(visit), kBanditsPrice);
    const bool left = Chance(visit, GetOfficerCharm(visit.officer) + GetOfficerIntelligence(visit.officer));
    if (left) {
        Please(visit, 1 + Draw(visit, 3), 1 + Draw(visit, 5));
    } else {
        Displease(visit, 5 + Draw(visit, 3), 10 + Draw(visit, 5));
    }
    return {.succeeded = left};
}

void IgnoreBandits(const Inspection& visit) { Displease(visit, 5 + Draw(visit, 5), 15 + Draw(visit, 5)); }

void AcceptVolunteers(const Inspection& visit) {
    // An offer needs a prestige of 400, which brings 4000 to 4999 volunteers.
    const int volunteers = Draw(visit, 1000) + GetForcePrestige(Owner(visit)) * 10;
    AddCityReserveWithQuality(visit.city, kVolunteerTraining, kRecruitMorale, volunteers);
    Please(visit, 3 + Draw(visit, 5));
}

// In 40 cases of 100 the people are offended and bring nothing. Otherwise a prestige of 400 earns
// 2000 to 2099 gold or 6000 to 6099 provisions. The kind not given stays 0, so both can be added
// to the stores without a test.
PeoplesGift DeclineVolunteers(const Inspection& visit) {
    if (Chance(visit, 40)) {
        Displease(visit, 3 + Draw(visit, 5));
        return {};
    }
    const int prestige = GetForcePrestige(Owner(visit));
    const int odd_amount = DrawForAnybody(100);
    const PeoplesGift gift = Chance(visit, 50) ? PeoplesGift{.gold = odd_amount + prestige * 5}
                                               : PeoplesGift{.provisions = odd_amount + prestige * 15};
    AddForceGold(Owner(visit), gift.gold);
    AddForceProvisions(Owner(visit), gift.provisions);
    Please(visit, 1 + Draw(visit, 3));
    return gift;
}

GiftKind GetAlmsKind(const Inspection& visit) { return Draw(visit, 2) == 0 ? GiftKind::kGold : GiftKind::kProvisions; }

int GetAlmsLimit(CityId city, GiftKind kind) {
    return std::min(GetForceFunds(GetCityOwner(city), kind),
                    kind == GiftKind::kGold ? kMostGoldAlms : kMostProvisionsAlms);
}

// With a size of 300 and loyalty 60 the expectations are 360, so 10000 gold makes a share of 27 *
// 4 = 108: modest, for 11 loyalty and 1 reputation. A share of 20 is an insult that costs (80 -
// 20) / 10 = 6 of both.
AlmsDegree GiveAlms(const Inspection& visit, GiftKind kind, int amount) {
    Spend(Owner(visit), kind, amount);
    const int share = amount / std::max(GetExpectations(visit.city), 1) * (kind == GiftKind::kGold ? 4 : 1);
    if (share < 50) {
        const int scorn = (80 - share) / 10;
        Displease(visit, scorn, scorn);
        return AlmsDegree::kInsulting;
    }
    Please(visit, share / 10 + 1, share / 170 + 1);
    if (share < 250) return AlmsDegree::kModest;
    return share < 400 ? AlmsDegree::kGenerous : AlmsDegree::kLavish;
}

void RefuseAlms(const Inspection& visit) { Displease(visit, 10 + Draw(visit, 5), 5 + Draw(visit, 5)); }

bool DoPeopleAskForProvisions(const Inspection& visit) {
    // A city at loyalty 100 still asks in 20 cases of 100; at 20 or less it is certain to ask,
    // provided the force has provisions at all.
    return GetForceProvisions(Owner(visit)) > 0 && Chance(visit, 120 - GetCityLoyalty(visit.city));
}

int GrantProvisions(const Inspection& visit, int amount) {
    SubForceProvisions(Owner(visit), amount);
    // Worked out before the loyalty rises, since loyalty is part of the expectations. With
    // expectations of 360, 36000 provisions gain 10, and less than 3600 gain nothing.
    const int gain = amount / std::max(GetExpectations(visit.city) * 10, 1);
    Please(visit, gain);
    return gain;
}

void DenyProvisions(const Inspection& visit) { Displease(visit, 3 + Draw(visit, 4)); }

}  // namespace tessaral
