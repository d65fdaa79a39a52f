/*
 * Plays out an envoy's visit to another ruler's court and reports how it ended. An unfavourable
 * proposal may first meet an ambush, which ends the visit at once. Otherwise the host answers, a
 * player through the presenter and a computer ruler by his judgement and hostility, and an order
 * to behead leads to an attempt to seize the envoy. Resentment and an envoy's death are applied
 * here, but an accepted proposal is only returned as an outcome for the caller to act on.
 */
#include "strategy/rules/audience.h"

#include <algorithm>

#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/relations.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/rules/turn_random.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

constexpr int kAmbushChance = 20;
constexpr int kLeastWarOfAmbusher = 80;
constexpr int kCalmBarringAmbush = 4;
constexpr int kResentmentForEnvoy = 30;
constexpr int kResentmentForRuler = 100;

CityId GetCourtCity(ForceId force) { return GetOfficerCity(GetForceRuler(force)); }

OfficerId PickAmbusher(ForceId host) {
    if (!ChancePercent(kAmbushChance)) return kNoOfficer;
    // Only officers in the host ruler's own city are considered.
    return PickHighest(CollectCityOfficers(OfficerFilter::kVassals, GetCourtCity(host)), [](OfficerId officer) {
        const bool hot_headed =
            GetOfficerWar(officer) >= kLeastWarOfAmbusher && GetOfficerCalm(officer) < kCalmBarringAmbush;
        // Each hot-headed officer draws 1 to 100 and the highest draw wins; the others score 0.
        // The 1 added keeps the lowest draw above those who do not qualify.
        return hot_headed ? RandomBelow(kPercent) + 1 : 0;
    });
}

std::optional<AudienceAnswer> GetPlayersAnswer(const Audience& audience, AudiencePresenter& presenter) {
    const bool allied = AreForcesAllied(audience.proposer, audience.proposal.target);
    // Asks again until an answer can stand. Hearing counsel only shows it, and agreeing to the
    // impossible or beheading an ally's envoy is rejected. An empty answer matches none of these
    // and is passed on, which Decide reports as kUnanswered.
    for (;;) {
        const std::optional<AudienceAnswer> answer = presenter.AskAnswer();
        if (answer == AudienceAnswer::kHearCounsel) {
            presenter.ShowCounsel();
        } else if ((answer == AudienceAnswer::kAgree && audience.impossible) ||
                   (answer == AudienceAnswer::kBehead && allied)) {
            presenter.RejectAnswer(*answer);
        } else {
            return answer;
        }
    }
}

AudienceAnswer GetComputersAnswer(const Audience& audience, AudiencePresenter& presenter) {
    const ForceId host = audience.proposal.target;
    if (!IsNoOfficer(GetAdviserAtCourt(host))) presenter.ShowCounsel();
    if (audience.favourable) return AudienceAnswer::kAgree;

    // A rival who comes in person is the greater temptation.
    const int restraint = IsOfficerRuler(audience.proposal.envoy) ? 30 : 60;
    // With a hostility of 75, an ordinary envoy faces a 15 per cent chance of the order to behead,
    // and a ruler 45. Hostility at or below the restraint always ends in a plain refusal.
    const int anger = std::max(GetForceHostility(host, audience.proposer) - restraint, 0);
    const bool enraged = TurnChancePercent(anger, GetForceRuler(audience.proposer), GetForceRuler(host));
    return enraged ? AudienceAnswer::kBehead : AudienceAnswer::kRefuse;
}

AudienceOutcome SeizeEnvoy(const Audience& audience) {
    const OfficerId envoy = audience.proposal.envoy;
    const bool is_ruler = IsOfficerRuler(envoy);
    // The weaker the envoy in war, the likelier he is caught: 50 points below the highest ability
    // make a chance of 10 per cent. Rulers and special persons always get away.
    const int chance = SubFloorZero(kMaxAbility, GetOfficerWar(envoy)) / 5;
    const bool caught = !is_ruler && !IsSpecialPerson(envoy) && ChancePercent(chance);
    // The attempt itself costs goodwill, whether or not he is caught.
    AddForceHostility(audience.proposer, audience.proposal.target,
                      is_ruler ? kResentmentForRuler : kResentmentForEnvoy);
    return caught ? AudienceOutcome::kExecuted : AudienceOutcome::kAngered;
}

AudienceOutcome Decide(const Audience& audience, AudiencePresenter& presenter) {
    const std::optional<AudienceAnswer> answer = IsPlayerForce(audience.proposal.target)
                                                     ? GetPlayersAnswer(audience, presenter)
                                                     : GetComputersAnswer(audience, presenter);
    if (!answer) return AudienceOutcome::kUnanswered;
    if (answer == AudienceAnswer::kBehead) return SeizeEnvoy(audience);
    return answer == AudienceAnswer::kAgree ? AudienceOutcome::kAccepted : AudienceOutcome::kRefused;
}

}  // namespace

OfficerId GetAdviserAtCourt(ForceId force) {
    const OfficerId adviser = GetForceAdvisor(force);
    // An adviser posted to another city than his ruler's cannot be heard, and counts as none.
    return GetOfficerCity(adviser) == GetCourtCity(force) ? adviser : kNoOfficer;
}

AudienceOutcome HoldAudience(const Audience& audience, AudiencePresenter& presenter) {
    const ForceId host = audience.proposal.target;
    // A favourable proposal skips even the roll for an ambush.
    const OfficerId ambusher = audience.favourable ? kNoOfficer : PickAmbusher(host);
    if (!IsNoOfficer(ambusher)) {
        presenter.ShowAmbush(ambusher);
        AddForceHostility(audience.proposer, host, kResentmentForEnvoy);
        return AudienceOutcome::kAmbushed;
    }

    presenter.ShowOpening();
    const AudienceOutcome outcome = Decide(audience, presenter);
    presenter.ShowOutcome(outcome);
    // He is removed only after the outcome has been shown, so that the presenter can still draw on
    // his record.
    if (outcome == AudienceOutcome::kExecuted) RemoveOfficerFromPlay(audience.proposal.envoy);
    return outcome;
}

}  // namespace tessaral
