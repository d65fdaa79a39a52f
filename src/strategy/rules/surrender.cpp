/*
 * Decides whether a computer ruler yields to a demand for surrender, and carries out the answer.
 * ComputerAcceptsSurrender only judges; ConcludeSurrender then either merges the target into the
 * proposer through AbsorbForce or raises hostility on both sides, and closes the embassy in both
 * cases. AbsorbForce moves stocks, officers, cities and posts in a fixed order, because its later
 * steps still read the absorbed force.
 */
#include "strategy/rules/surrender.h"

#include <algorithm>

#include "core/game_observer.h"
#include "core/records/force.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/rules/force_life.h"
#include "core/rules/queries.h"
#include "core/rules/relations.h"
#include "core/rules/rosters.h"
#include "core/rules/strength.h"
#include "core/rules/territory.h"

namespace tessaral {
namespace {

struct Resolve {
    int hostility_barring_surrender;
    int odds;  ///< How many times stronger the other side must be.
};

constexpr Resolve kUsualResolve{70, 20};
// Rulers with ambition above 10 use this one: they refuse at a lower hostility and must be
// outmatched thirtyfold.
constexpr Resolve kStubbornResolve{60, 30};
constexpr int kShameOfAnnexation = 10;
constexpr int kResentmentOfDefiance = 15;
constexpr int kResentmentOfThreat = 35;
constexpr int kSurrenderExperience = 400;
constexpr int kRefusedExperience = 50;
constexpr int kMostAmbitionOfUsualResolve = 10;

/// One city, and no empty one to flee to.
bool IsCornered(ForceId force) {
    const CityId city = GetForceFirstCity(force);
    return CollectCities(CityFilter::kOwn, city).size() == 1 &&
           CollectCities(CityFilter::kUnowned | CityFilter::kAdjacent, city).empty();
}

// The more loyal an officer was to his old ruler, the less he gives the new one: loyalty 80,
// distance 30 and hostility 50 leave 110 - (8 + 10 + 5) = 87. The absorbed ruler's own loyalty is
// ignored, and hostility weighs twice as much for him.
int LoyaltyAfterMerger(OfficerId officer, ForceId absorbing, ForceId absorbed) {
    const int distance = GetCompatibilityDistance(officer, GetForceRuler(absorbing));
    const int hostility = GetForceHostility(absorbed, absorbing);
    if (officer == GetForceRuler(absorbed)) return kMaxLoyalty - distance / 3 - hostility / 5;
    return std::clamp(110 - (GetOfficerLoyalty(officer) / 10 + distance / 3 + hostility / 10), 0, kMaxLoyalty);
}

}  // namespace

bool ComputerAcceptsSurrender(const DiplomacyProposal& proposal) {
    const ForceId demander = GetOfficerForce(proposal.envoy);
    const ForceId target = proposal.target;
    const bool stubborn = GetOfficerAmbition(GetForceRuler(target)) > kMostAmbitionOfUsualResolve;
    const Resolve resolve = stubborn ? kStubbornResolve : kUsualResolve;
    if (GetHostilityToEnvoy(proposal) >= resolve.hostility_barring_surrender) return false;
    if (!IsCornered(target) || !DoForcesShareBorder(demander, target)) return false;
    // At odds of 20, a demander with power 50,000 can cow a target of at most 2,500.
    if (ForceMilitaryPower(target) > ForceMilitaryPower(demander) / resolve.odds) return false;
    // The roll comes last, so a demand that fails any condition above draws no chance at all.
    return RollAcceptance(std::min(GetOfficerPolitics(proposal.envoy), kPercent), proposal);
}

void ConcludeSurrender(ForceId proposer, const DiplomacyProposal& proposal, bool accepted) {
    if (accepted) {
        AbsorbForce(proposer, proposal.target);
        SubForceReputation(proposer, kShameOfAnnexation);
    } else {
        AddForceHostility(proposer, proposal.target, kResentmentOfDefiance);
        AddForceHostility(proposal.target, proposer, kResentmentOfThreat);
    }
    FinishEmbassy(proposer, proposal.envoy, kSurrenderVigour, accepted ? kSurrenderExperience : kRefusedExperience);
}

void AbsorbForce(ForceId absorbing, ForceId absorbed) {
    TransferAllItems(GetForceRuler(absorbed), GetForceRuler(absorbing));
    AddForceProvisions(absorbing, GetForceProvisions(absorbed));
    AddForceGold(absorbing, GetForceGold(absorbed));

    // Gathered before the loop below, which moves these officers out of the force being searched.
    const OfficerList governors = CollectForceOfficers(OfficerFilter::kGovernors, absorbed);
    for (OfficerId officer : CollectForceOfficers(OfficerFilter::kServing, absorbed)) {
        // Worked out while the officer still belongs to the absorbed force, and set after
        // JoinForce so that this value is the one that stands.
        const int loyalty = LoyaltyAfterMerger(officer, absorbing, absorbed);
        JoinForce(officer, absorbing, GetOfficerCity(officer), JoinKind::kFromService);
        SetOfficerLoyalty(officer, loyalty);
    }
    for (CityId city : ListForceCityChain(absorbed)) {
        TransferCity(city, absorbing);
        GetGameObserver().OnCityChangedHands(city);
    }
    // Done once the cities have passed over, so that governor and city already belong to the same
    // force.
    for (OfficerId governor : governors) MakeGovernor(GetOfficerCity(governor), governor);
    // Must stay last: the steps above need the absorbed force's ruler, stocks, hostility and chain
    // of cities.
    EliminateForce(absorbed);
}

}  // namespace tessaral
