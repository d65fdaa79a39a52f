/*
 * Conducts a computer ruler's diplomacy: joint operations, alliances and the development of
 * weapons with a partner. Each proposal picks an envoy with enough vigour and then takes one of
 * two paths. A player is asked through a negotiation and may be offered a gift first, while a
 * computer ruler's treaty is concluded at once as accepted. Weapon development builds on alliances
 * and may conclude one on the way.
 */
#include "strategy/computer/diplomacy.h"

#include <algorithm>
#include <iterator>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "core/rules/relations.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"
#include "framework/text/format.h"
#include "strategy/commands/negotiation.h"
#include "strategy/computer/news.h"
#include "strategy/rules/joint_development.h"
#include "strategy/rules/reach.h"
#include "strategy/rules/treaties.h"

namespace tessaral {
namespace {

// In provisions.
constexpr int kGiftStep = 200;
constexpr int kGiftLimit = 10000;

/// On top of one point for each month of the alliance.
constexpr int kHostilityToleratedInAlly = 40;
constexpr int kHostilityEasedByCommonFear = 3;

constexpr int kMonthsBeforeDevelopment = 12;
constexpr int kMostHostilityToPlayerPartner = 5;
// Added to the term of an alliance made for a weapon: one that takes 8 months asks for 13, unless
// the longest term is shorter.
constexpr int kSpareAllianceMonths = 5;

/// The first in the order of ability; none when no diplomat has the vigour.
OfficerId ChooseEnvoy(ForceId force, int vigour, SortOrder order) {
    // Descending order sends the ablest envoy. Joint operations use ascending order and send the
    // least able, which leaves the better ones free.
    OfficerList envoys = ListEnvoys(force, vigour);
    SortOfficersByKey(envoys, GetOfficerBestAbility, order);
    return envoys.empty() ? kNoOfficer : envoys.front();
}

/// Gives the proposal the smallest gift that would sway a computer ruler. False when he cannot spare as much.
bool AddSufficientGift(const StrategicScratch& scratch, ProposalKind kind, DiplomacyProposal& proposal) {
    // Tries gifts worth 0, 200 and so on up to 9800 provisions; the limit itself is not offered.
    // At each step gold of that value is preferred, and provisions serve if the gold cannot be
    // spared. After a false result the proposal may still hold the last gift tried.
    for (int provisions = 0; provisions < kGiftLimit; provisions += kGiftStep) {
        const int gold = ValueOfGift({.provisions = provisions});
        if (scratch.SpareGold() > gold) {
            proposal.gift = {.gold = gold};
        } else if (scratch.SpareProvisions() > provisions) {
            proposal.gift = {.provisions = provisions};
        } else {
            return false;
        }
        if (ComputerAccepts(kind, proposal)) return true;
    }
    return false;
}

/// The first of equals; none when no measure is above 0.
ForceId FindLargest(const ForceList& forces, const ForceKey& measure) {
    ForceId largest;
    int most = 0;
    for (ForceId force : forces) {
        const int value = measure(force);
        if (value <= most) continue;
        largest = force;
        most = value;
    }
    return largest;
}

/// Weak enough to fear the enemy too, and strong enough to be of use.
bool IsNaturalAlly(const StrategicScratch& scratch, ForceId candidate, ForceId enemy) {
    // Against an enemy of strength 900 and for a ruler of 1000, a candidate must have more than
    // 200 and at most 600.
    const int strength = scratch.StrengthOf(candidate);
    return DoForcesShareBorder(candidate, enemy) && strength <= 2 * scratch.StrengthOf(enemy) / 3 &&
           5 * strength > scratch.StrengthOf(scratch.force);
}

void ProposeComputerWeaponDevelopment(ForceId force, ForceId partner, Weapon weapon) {
    const OfficerId envoy = ChooseEnvoy(force, kJointDevelopmentVigour, SortOrder::kDescending);
    if (IsNoOfficer(envoy)) return;
    const DiplomacyProposal proposal{.target = partner, .envoy = envoy, .weapon = weapon};
    if (IsPlayerForce(partner)) {
        NegotiateJointDevelopment(force, proposal);
    } else {
        ConcludeJointDevelopment(force, proposal, /*accepted=*/true);
    }
}

bool ConsidersAsDevelopmentPartner(ForceId force, ForceId partner) {
    // The stronger grudge of the two counts, whichever side bears it.
    const int hostility = std::max(GetForceHostility(partner, force), GetForceHostility(force, partner));
    if (hostility > 10 * (GetDifficulty() + 1)) return false;
    // A chance to pass over even a friendly partner: at hostility 10 it is 40 percent for a
    // difficulty value of 1 and 30 percent for 2.
    if (ChancePercent(std::max(0, 50 - hostility * GetDifficulty()))) return false;
    return IsNoForce(GetDevPartner(partner));
}

bool IsWorthDeveloping(const StrategicScratch& scratch, ForceId partner, Weapon weapon) {
    if (ForceKnowsWeapon(scratch.force, weapon) || ForceKnowsWeapon(partner, weapon)) return false;
    const int cost = WeaponDevCost(weapon);
    // The partner must be far richer than the cost. For a weapon of 1000 and a reserve of 500, the
    // ruler needs 2500 gold and the partner 7000.
    return GetForceGold(scratch.force) >= 3 * scratch.gold_reserve + cost && GetForceGold(partner) >= 7 * cost;
}

/// Whether the two are, or have now become, allies for as long as the weapon takes.
bool SecureAllianceFor(const StrategicScratch& scratch, ForceId partner, Weapon weapon) {
    // May conclude a new alliance as a side effect, but only with another computer ruler. A player
    // must be an ally already, bear little grudge from this ruler and have enough months left.
    const int months = WeaponDevMonths(weapon);
    if (!AreForcesAllied(scratch.force, partner)) {
        return !IsPlayerForce(partner) &&
               ProposeComputerAlliance(scratch, partner, std::min(kLongestAlliance, months + kSpareAllianceMonths));
    }
    if (IsPlayerForce(partner) && GetForceHostility(scratch.force, partner) > kMostHostilityToPlayerPartner)
        return false;
    return GetAllianceMonths(scratch.force, partner) >= months;
}

// A first screening before partners are looked at. It asks for two reserves and the cost of one
// weapon, while IsWorthDeveloping later asks for three and the cost of the weapon at hand.
bool CanThinkOfDevelopment(const StrategicScratch& scratch) {
    const ForceId force = scratch.force;
    return scratch.HasCommandsLeft() && GetTurnCounter() >= kMonthsBeforeDevelopment &&
           IsNoForce(GetDevPartner(force)) &&
           GetForceGold(force) >= 2 * scratch.gold_reserve + WeaponDevCost(Weapon::kChariot) &&
           !ListEnvoys(force, kJointDevelopmentVigour).empty();
}

}  // namespace

bool ProposeComputerJointOperation(const StrategicScratch& scratch, CityId target) {
    const ForceId force = scratch.force;
    if (!IsNoForce(GetJointOpPartner(force))) return false;
    ForceList allies = ListForcesInReach(force, target);
    // Whoever is allied with the owner of the target would not march against him.
    std::erase_if(allies, [=](ForceId ally) { return AreForcesAllied(ally, GetCityOwner(target)); });
    if (allies.empty()) return false;
    // He asks the mightiest even when none of them has soldiers now: the promise holds for months.
    const ForceId partner = *std::max_element(allies.begin(), allies.end(), [](ForceId a, ForceId b) {
        return GetForceTotalSoldiers(a) < GetForceTotalSoldiers(b);
    });
    const OfficerId envoy = ChooseEnvoy(force, kJointOperationVigour, SortOrder::kAscending);
    if (IsNoOfficer(envoy)) return false;

    DiplomacyProposal proposal{.target = partner, .envoy = envoy, .city = target};
    if (IsPlayerForce(partner)) {
        // Without a gift that would sway a computer ruler, the player is not asked at all.
        return AddSufficientGift(scratch, ProposalKind::kJointOperation, proposal) &&
               NegotiateJointOperation(force, proposal);
    }
    ConcludeJointOperation(force, proposal, /*accepted=*/true);
    return true;
}

bool ProposeComputerAlliance(const StrategicScratch& scratch, ForceId partner, int months) {
    const ForceId force = scratch.force;
    if (!scratch.HasCommandsLeft()) return false;
    const OfficerId envoy = ChooseEnvoy(force, kAllianceVigour, SortOrder::kDescending);
    if (IsNoOfficer(envoy)) return false;

    DiplomacyProposal proposal{.target = partner, .envoy = envoy, .months = months};
    if (IsPlayerForce(partner)) {
        return AddSufficientGift(scratch, ProposalKind::kAlliance, proposal) && NegotiateAlliance(force, proposal);
    }
    ConcludeAlliance(force, proposal, /*accepted=*/true);
    // Reached only when both sides are computer rulers; a negotiation with a player returns above.
    TellNews(Format("好像%s和%s結為同盟了。"_big5, GetForceName(force), GetForceName(partner)));
    return true;
}

bool RunComputerAlliances(const StrategicScratch& scratch) {
    const ForceId force = scratch.force;
    const ForceId enemy = FindLargest(CollectForces(ForceFilter::kBordering, force),
                                      [&](ForceId other) { return scratch.StrengthOf(other); });
    if (IsNoForce(enemy)) return false;
    ForceList candidates = CollectForces(ForceFilter::kBordering | ForceFilter::kNotAllied, force);
    ShuffleForceList(candidates);
    // Comes before the test for commands, so the grudge against the strongest neighbour grows even
    // in a turn without an alliance.
    AddForceHostility(force, enemy, 1);
    if (!scratch.HasCommandsLeft()) return false;

    // The more he is outmatched, the longer the term.
    const int months = std::clamp(6 * scratch.StrengthOf(enemy) / (scratch.StrengthOf(force) + 2), kShortestAlliance,
                                  kLongestAlliance);
    for (ForceId candidate : candidates) {
        // The enemy himself may be among the candidates, but he fails here, as his strength
        // exceeds two thirds of itself.
        if (!IsNaturalAlly(scratch, candidate, enemy)) continue;
        // For a term of 12 months the hostility must be below 52. At 52 the candidate is passed
        // over and eased to 49, so he may qualify another time. The first who qualifies settles
        // the matter, even if the proposal then fails.
        if (GetForceHostility(force, candidate) < months + kHostilityToleratedInAlly) {
            return ProposeComputerAlliance(scratch, candidate, months);
        }
        SubForceHostility(force, candidate, kHostilityEasedByCommonFear);
    }
    return false;
}

void RunComputerWeaponDevelopment(const StrategicScratch& scratch) {
    if (!CanThinkOfDevelopment(scratch)) return;
    ForceList partners = CollectForces(ForceFilter::kExisting, scratch.force);
    ShuffleForceList(partners);
    for (ForceId partner : partners) {
        if (!ConsidersAsDevelopmentPartner(scratch.force, partner)) continue;
        // Goes through the weapons from the end of the list, so later entries are preferred.
        for (auto weapon = std::rbegin(kAllWeapons); weapon != std::rend(kAllWeapons); ++weapon) {
            // The order matters: the second test can conclude an alliance, so it must run only for
            // a weapon found worthwhile.
            if (IsWorthDeveloping(scratch, partner, *weapon) && SecureAllianceFor(scratch, partner, *weapon)) {
                return ProposeComputerWeaponDevelopment(scratch.force, partner, *weapon);
            }
        }
    }
}

}  // namespace tessaral
