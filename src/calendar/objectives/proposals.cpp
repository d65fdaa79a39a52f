/*
 * Turns the state of the world into one objective that an office puts forward. ProposeObjective
 * first looks for a single city left outside the force's rule; if a rival holds it, the objective
 * is that city, whichever office speaks. Otherwise the office's number picks a generator from a
 * table. The generators try their ideas in a fixed order, mostly over shuffled candidates, and
 * return the first that fits, or nothing. The two shuffled arrays in run state outlive a call, so
 * earlier councils influence which need or weapon comes up first.
 */
#include "calendar/objectives/proposals.h"

#include <algorithm>
#include <array>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/items.h"
#include "core/rules/queries.h"
#include "core/rules/relations.h"
#include "core/rules/standing.h"
#include "core/rules/strength.h"
#include "core/rules/territory.h"
#include "framework/base/random.h"
#include "framework/base/run_state.h"
#include "messages/calendar/objectives.h"
#include "strategy/rules/reach.h"

namespace tessaral {
namespace {

using Proposal = std::optional<ObjectiveProposal>;

/// A force with fewer cities, or fewer fronts, than this is advised to grow before it fights.
constexpr int kFewCities = 5;

// A city falls short when its attribute is below the threshold; a value equal to it is good
// enough.
struct DomesticNeed {
    CityAttribute attribute;
    int threshold;
    ObjectiveMessage text;
};

// Both are shuffled in place, so each council starts from the order that the last one left.
RunState<std::array<DomesticNeed, 4>> domestic_needs{{{{CityAttribute::kDevelopment, 400, msg::kProposeDevelopment},
                                                       {CityAttribute::kFloodControl, 60, msg::kProposeFloodControl},
                                                       {CityAttribute::kCommerce, 400, msg::kProposeCommerce},
                                                       {CityAttribute::kDefence, 500, msg::kProposeDefence}}}};
RunState<std::array<Weapon, 2>> joint_weapons{{Weapon::kChariot, Weapon::kArmour}};

Proposal Propose(const ForceObjective& objective, ObjectiveMessage text) { return ObjectiveProposal{objective, text}; }

bool IsRival(ForceId force, ForceId other) { return other != force && !AreForcesAllied(force, other); }

ForceList ShuffledForces() {
    ForceList forces = CollectAllForces();
    ShuffleForceList(forces);
    return forces;
}

CityList ShuffledCities(CityFilter filter, ForceId force) {
    CityList cities = CollectForceCities(filter, force);
    ShuffleCityList(cities);
    return cities;
}

/// The first of them on a tie.
CityId LeastDefended(const CityList& cities) {
    // Dereferences the result of the search, so the list must not be empty. Both callers test for
    // that before they call.
    return *std::min_element(cities.begin(), cities.end(),
                             [](CityId a, CityId b) { return GetCitySoldiersPer200(a) < GetCitySoldiersPer200(b); });
}

// With all but one city in hand, at most one foreign city can remain. If an ally holds it, the
// answer is kNoCity and the office makes its usual proposal instead.
CityId FindLastHoldout(ForceId force) {
    if (std::ssize(ListForceCityChain(force)) < kCityCount - 1) return kNoCity;
    for (CityId city : CollectForceCities(CityFilter::kForeign, force)) {
        if (IsRival(force, GetCityOwner(city))) return city;
    }
    return kNoCity;
}

/// It is hated, or has lost the respect that the force still has.
bool DeservesAttack(ForceId force, ForceId other) {
    constexpr int kHatred = 50;
    constexpr int kRespected = 200;
    // Hatred is enough by itself. Prestige counts only across the line of 200: a force at 250 may
    // strike one at 199, but a force at 150 has no such claim on one at 100.
    return GetForceHostility(force, other) >= kHatred ||
           (GetForcePrestige(force) >= kRespected && GetForcePrestige(other) < kRespected);
}

// A foe who deserves it comes first, then a shortage of soldiers, and only a force with enough men
// is sent against the weakest target.
Proposal ProposeMilitaryObjective(ForceId force, OfficerId) {
    constexpr int kSoldiersPerFront = 10000;
    constexpr int kSoldiersForWar = 20000;
    constexpr int kLevyForWar = 15000;
    const CityList targets = ShuffledCities(CityFilter::kForeign | CityFilter::kAttackable, force);
    for (CityId city : targets) {
        if (DeservesAttack(force, GetCityOwner(city)))
            return Propose(MakeCityObjective(city), msg::kProposeStrikeAtFoe);
    }

    // Counts the foreign cities that can be attacked, so one neighbour with three such cities
    // makes three fronts.
    const int fronts = static_cast<int>(targets.size());
    const int soldiers = GetForceTotalSoldiers(force);
    // With 3 fronts and 20000 soldiers the force is below 30000, and the goal becomes 20000 +
    // 15000 = 35000. Without fronts the product is 0, so this test fails and the next one decides.
    if (fronts < kFewCities && soldiers < fronts * kSoldiersPerFront) {
        return Propose(MakeSoldiersObjective(soldiers + fronts * kSoldiersPerFront / 2), msg::kProposeSoldiers);
    }
    // Catches what the first test lets through, such as one front with 12000 soldiers: that is
    // enough for the front but not for a war, so the goal is 27000.
    if (soldiers < kSoldiersForWar)
        return Propose(MakeSoldiersObjective(soldiers + kLevyForWar), msg::kProposeSoldiers);
    // LeastDefended cannot take an empty list, and a force with 20000 soldiers or more can get
    // here without a target.
    if (targets.empty()) return std::nullopt;
    return Propose(MakeCityObjective(LeastDefended(targets)), msg::kProposeStrikeAtWeakest);
}

// Uses the same count of officers as Judge does a year later, so the goal and the verdict measure
// the same thing. A force with 4 cities and 10 officers is told to reach 12; from 5 cities on, the
// head count is no longer looked at.
Proposal ProposePersonnelObjective(ForceId force, OfficerId) {
    constexpr int kOfficersPerCity = 3;
    constexpr int kFirmLoyalty = 90;
    constexpr int kGreatAbility = 90;
    const int cities = static_cast<int>(ListForceCityChain(force).size());
    if (cities < kFewCities && CountOfficersForObjective(force) < cities * kOfficersPerCity) {
        return Propose(MakeOfficerCountObjective(cities * kOfficersPerCity), msg::kProposeOfficers);
    }

    OfficerList officers = CollectAllOfficers(OfficerFilter::kVassals);
    ShuffleOfficerList(officers);
    for (OfficerId officer : officers) {
        // The officer must serve elsewhere, waver in loyalty (89 or less) and have a best ability
        // of at least 90. The shuffle decides who is named when several fit.
        if (GetOfficerForce(officer) != force && GetOfficerLoyalty(officer) < kFirmLoyalty &&
            GetOfficerBestAbility(officer) >= kGreatAbility) {
            return Propose(MakeRecruitObjective(officer), msg::kProposeRecruit);
        }
    }
    return std::nullopt;
}

// Goes through all four needs of one city before it turns to the next, so the shuffled order of
// cities weighs more than that of needs.
Proposal ProposeDomesticObjective(ForceId force, OfficerId) {
    const CityList cities = ShuffledCities(CityFilter::kOwn, force);
    ShuffleWords(*domestic_needs, 100);
    for (CityId city : cities) {
        for (const DomesticNeed& need : *domestic_needs) {
            const int value = GetCityAttribute(city, need.attribute);
            if (value >= need.threshold) continue;
            const bool dykes = need.attribute == CityAttribute::kFloodControl;
            // Flood control rises by 30, 35 or 40 and the other attributes by 100, 150 or 200. A
            // development of 350 thus leads to a goal of 450, 500 or 550.
            const int goal = value + (dykes ? (RandomBelow(3) + 6) * 5 : (RandomBelow(3) + 2) * 50);
            // A goal beyond what the city can hold could never be met, so the need is passed over
            // rather than the goal lowered.
            if (goal > GetCityAttributeMax(city, need.attribute)) continue;
            return Propose(MakeCityValueObjective(city, need.attribute, goal), need.text);
        }
    }
    return std::nullopt;
}

/// The strongest rival who is stronger than the force and has a city to spare.
ForceId FindRivalToSplit(ForceId force) {
    ForceId strongest;
    // Starting from the force's own power leaves out rivals who are equal or weaker. Among equals
    // at the top, the first in the shuffled order stays. If nobody is stronger, `strongest` is
    // returned unassigned, and ProposePlotObjective tests it with IsNoForce.
    int power = ForceMilitaryPower(force);
    for (ForceId other : ShuffledForces()) {
        if (!IsRival(force, other) || ListForceCityChain(other).size() < 2) continue;
        if (const int other_power = ForceMilitaryPower(other); other_power > power) {
            power = other_power;
            strongest = other;
        }
    }
    return strongest;
}

// Both ends of the loyalty range count: 50 and 69 pass, 49 and 70 do not. The owner's prestige
// must be 499 or less.
bool IsRipeForRiot(CityId city) {
    constexpr int kLeastLoyalty = 50;
    constexpr int kMostLoyalty = 69;
    constexpr int kPrestigeThatKeepsOrder = 500;
    return GetCityLoyalty(city) >= kLeastLoyalty && GetCityLoyalty(city) <= kMostLoyalty &&
           GetForcePrestige(GetCityOwner(city)) < kPrestigeThatKeepsOrder;
}

// A riot is considered only when no stronger rival can be split.
Proposal ProposePlotObjective(ForceId force, OfficerId) {
    if (const ForceId rival = FindRivalToSplit(force); !IsNoForce(rival)) {
        return Propose(MakeRebellionObjective(rival), msg::kProposeRebellion);
    }
    for (CityId city : ShuffledCities(CityFilter::kForeign, force)) {
        if (IsRival(force, GetCityOwner(city)) && IsRipeForRiot(city)) {
            return Propose(MakeRiotObjective(city), msg::kProposeRiot);
        }
    }
    return std::nullopt;
}

// Takes the caller's shuffled forces. Allies are welcome here, unlike in the alliance and goodwill
// searches, since only the force itself is skipped.
Proposal ProposeJointDevelopment(ForceId force, const ForceList& forces) {
    // A force that already has a development partner is not offered another.
    if (!IsNoForce(GetDevPartner(force))) return std::nullopt;
    for (ForceId other : forces) {
        if (other == force) continue;
        ShuffleWords(*joint_weapons, 10);
        for (Weapon weapon : *joint_weapons) {
            // The weapon must be new to both sides, and the next test also rules out the one that
            // the force has in development now.
            if (ForceKnowsWeapon(force, weapon) || ForceKnowsWeapon(other, weapon)) continue;
            if (weapon == GetForceDevWeapon(force)) continue;
            return Propose(MakeJointDevelopmentObjective(other, weapon), msg::kProposeJointDevelopment);
        }
    }
    return std::nullopt;
}

// Hostility is read as the other force feels it toward this one, the reverse of DeservesAttack.
// Rivals at 50 or less are asked for an alliance, those at 60 or more are to be appeased, and
// those from 51 to 59 lead to neither.
Proposal ProposeDiplomacyObjective(ForceId force, OfficerId proposer) {
    constexpr int kMostHostilityOfAlly = 50;
    constexpr int kWorryingHostility = 60;
    constexpr int kHarmlessHostility = 30;
    const ForceList forces = ShuffledForces();
    for (ForceId other : forces) {
        if (!IsRival(force, other) || GetForceHostility(other, force) > kMostHostilityOfAlly) continue;
        // A calmer proposer may ask for a longer pact: calm of 80 adds 0 to 239 months to the
        // first year.
        const int months = RandomBelow(3 * GetOfficerCalm(proposer)) + kMonthsPerYear;
        return Propose(MakeAllianceObjective(other, months), msg::kProposeAlliance);
    }
    if (Proposal development = ProposeJointDevelopment(force, forces)) return development;
    for (ForceId other : forces) {
        if (!IsRival(force, other) || GetForceHostility(other, force) < kWorryingHostility) continue;
        return Propose(MakeGoodwillObjective(other, kHarmlessHostility), msg::kProposeGoodwill);
    }
    return std::nullopt;
}

// An item is listed when its owner belongs to another force, is not a planted agent and is not
// held by this force.
ItemList ListTreasuresOfOthers(ForceId force) {
    ItemList items;
    for (ItemId item : AllItems()) {
        const OfficerId owner = GetItemOwner(item);
        const ForceId holder = GetOfficerForce(owner);
        if (IsNoForce(holder) || holder == force) continue;
        if (!IsPlantedAgent(owner) && GetOfficerHoldingForce(owner) != force) items.push_back(item);
    }
    return items;
}

// A market comes first, but only for a force that owns none and borders one. Failing that, a
// treasure is coveted in 30 of 100 cases.
Proposal ProposeSpecialObjective(ForceId force, OfficerId) {
    constexpr int kCovetPercent = 30;
    if (CollectForceCities(CityFilter::kOwn | CityFilter::kMarket, force).empty()) {
        CityList markets = ListCitiesBorderingForce(force);
        std::erase_if(markets, [](CityId city) { return !HasCityMarket(city); });
        if (!markets.empty()) return Propose(MakeCityObjective(LeastDefended(markets)), msg::kProposeMarket);
    }
    const ItemList treasures = ListTreasuresOfOthers(force);
    // The test for an empty list comes first, so no chance is rolled without treasures and
    // RandomEntry has something to choose from.
    if (treasures.empty() || !ChancePercent(kCovetPercent)) return std::nullopt;
    return Propose(MakeItemObjective(RandomEntry(treasures)), msg::kProposeTreasure);
}

// Pairs what an office usually proposes with its words for the last city, which bypasses
// `propose`.
struct ObjectiveGenerator {
    Proposal (*propose)(ForceId force, OfficerId proposer);
    ObjectiveMessage on_last_holdout;
};

/// By office.
constexpr ObjectiveGenerator kObjectiveGenerators[] = {
    {ProposeMilitaryObjective, msg::kLastCityByMilitary},   {ProposePersonnelObjective, msg::kLastCityByPersonnel},
    {ProposeDomesticObjective, msg::kLastCityByDomestic},   {ProposePlotObjective, msg::kLastCityByPlots},
    {ProposeDiplomacyObjective, msg::kLastCityByDiplomacy}, {ProposeSpecialObjective, msg::kLastCityBySpecial},
};

}  // namespace

std::optional<ObjectiveProposal> ProposeObjective(Office office, ForceId force, OfficerId proposer) {
    // The office's number is the index, so the rows of the table must keep the order of the
    // offices, and the caller must pass an office that has a row.
    const ObjectiveGenerator& generator = kObjectiveGenerators[ToNumber(office)];
    const CityId holdout = FindLastHoldout(force);
    if (!IsNoCity(holdout)) return Propose(MakeCityObjective(holdout), generator.on_last_holdout);
    return generator.propose(force, proposer);
}

}  // namespace tessaral
