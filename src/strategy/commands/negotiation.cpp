/*
 * Takes a diplomatic proposal from its judgement to its effects. A table with one Negotiation per
 * ProposalKind supplies the computer's rule, the check for obstacles, the concluding function and
 * the lines of the audience. Negotiate first gets the outcome from Judge and then calls the
 * concluding function, after a refusal too. Between two computer forces the rule alone decides;
 * with a player on either side the audience scene does, and the rule's opinion and any obstacle
 * are handed to it.
 */
#include "strategy/commands/negotiation.h"

#include <functional>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/items.h"
#include "framework/text/big5.h"
#include "framework/text/format.h"
#include "messages/commands/audience.h"
#include "messages/commands/shared.h"
#include "strategy/commands/audience_scene.h"
#include "strategy/rules/favours.h"
#include "strategy/rules/joint_development.h"
#include "strategy/rules/surrender.h"
#include "strategy/rules/treaties.h"

namespace tessaral {
namespace {

using Obstacle = std::optional<Message<>>;

// An empty Obstacle means that nothing stands in the way. Kinds without a check of their own use
// this function, so Judge can call find_obstacle without testing for null.
Obstacle FindNoObstacle(const DiplomacyProposal& /*proposal*/) { return std::nullopt; }

Obstacle FindJointOperationObstacle(const DiplomacyProposal& proposal) {
    return WouldAttackOwnAlly(proposal) ? Obstacle(msg::kTargetIsOurAlly) : std::nullopt;
}

// Looks only at the receiving force. The first obstacle found is the one reported: the weapon is
// known already, then an existing partner, then the cost. Gold equal to the cost is enough.
Obstacle FindDevelopmentObstacle(const DiplomacyProposal& proposal) {
    if (ForceKnowsWeapon(proposal.target, proposal.weapon)) return msg::kWeaponAlreadyKnown;
    if (!IsNoForce(GetDevPartner(proposal.target))) return msg::kHasDevelopmentPartner;
    if (GetForceGold(proposal.target) < WeaponDevCost(proposal.weapon)) return msg::kCannotAffordDevelopment;
    return std::nullopt;
}

Obstacle FindAidObstacle(const DiplomacyProposal& proposal) {
    return IsTooPoorToAid(proposal.target) ? Obstacle(msg::kTooPoorToAid) : std::nullopt;
}

struct Negotiation {
    bool (*computer_accepts)(const DiplomacyProposal&);
    Obstacle (*find_obstacle)(const DiplomacyProposal&);
    // Takes the proposal by mutable reference, since concluding may write to it, as when granted
    // aid comes back as the gift. The bool tells whether it was accepted.
    std::function<void(ForceId, DiplomacyProposal&, bool)> conclude;
    AudienceLines lines;
};

// The entries must stand in the order of ProposalKind, because the kind's number is the index; a
// new kind needs its entry at the matching place. The table is built on the first call and lives
// until the program ends, so the returned reference stays valid.
const Negotiation& GetNegotiation(ProposalKind kind) {
    static const Negotiation kNegotiations[] = {
        {ComputerAcceptsAlliance,
         FindNoObstacle,
         ConcludeAlliance,
         {msg::kEnvoyProposesAlliance, msg::kHostAcceptsAlliance, msg::kHostRefusesAlliance, msg::kCounselForAlliance,
          msg::kCounselAgainstAlliance, msg::kEnvoyGivesThanks, msg::kEnvoyRegrets}},
        {ComputerAcceptsJointOperation,
         FindJointOperationObstacle,
         ConcludeJointOperation,
         {msg::kEnvoyProposesJointOperation, msg::kHostAcceptsJointOperation, msg::kHostRefusesJointOperation,
          msg::kCounselForJointOperation, msg::kCounselAgainstJointOperation, msg::kEnvoyGivesThanks,
          msg::kEnvoyRegrets}},
        {ComputerAcceptsGoodwill,
         FindNoObstacle,
         ConcludeGoodwill,
         {msg::kEnvoyOffersGift, msg::kHostAcceptsGoodwill, msg::kHostRefusesGoodwill, msg::kCounselForGoodwill,
          msg::kCounselAgainstGoodwill, msg::kEnvoyGivesThanks, msg::kEnvoyRegrets}},
        {ComputerAcceptsSurrender,
         FindNoObstacle,
         ConcludeSurrender,
         {msg::kEnvoyDemandsSurrender, msg::kHostAcceptsSurrender, msg::kHostRefusesSurrender,
          msg::kCounselForSurrender, msg::kCounselAgainstSurrender, msg::kEnvoyWelcomesSurrender, msg::kEnvoyWarns}},
        {ComputerAcceptsJointDevelopment,
         FindDevelopmentObstacle,
         ConcludeJointDevelopment,
         {msg::kEnvoyProposesDevelopment, msg::kHostAcceptsDevelopment, msg::kHostRefusesDevelopment,
          msg::kCounselForDevelopment, msg::kCounselAgainstDevelopment, msg::kEnvoyGivesThanks, msg::kEnvoyRegrets}},
        {ComputerAcceptsAid,
         FindAidObstacle,
         ConcludeAid,
         {msg::kEnvoyAsksForAid, msg::kHostAcceptsAid, msg::kHostRefusesAid, msg::kCounselForAid,
          msg::kCounselAgainstAid, msg::kEnvoyGivesThanks, msg::kEnvoyRegrets}},
    };
    return kNegotiations[ToNumber(kind)];
}

// The gift appears only in the terms of alliance, joint operation and goodwill. Aid leaves the
// switch by its break and gets the text at the end, which also gives the function a result after
// the last case.
std::string FormatTerms(ProposalKind kind, const DiplomacyProposal& proposal) {
    const std::string gift = FormatProposalGift(proposal.gift);
    switch (kind) {
        // The width of 2 pads a single digit, so 6 months and 12 months take up the same space.
        case ProposalKind::kAlliance: return Format("內容:同盟%2u個月  條件:%s"_big5, proposal.months, gift);
        case ProposalKind::kJointOperation:
            return Format("內容:共同作戰  條件:%s  目標城市:%s"_big5, gift, GetCityName(proposal.city));
        case ProposalKind::kGoodwill: return Format("內容:進貢    禮物:%s"_big5, gift);
        case ProposalKind::kSurrender: return std::string("內容:勸降"_big5);
        case ProposalKind::kJointDevelopment:
            return Format("內容:共同開發  費用:%u  武器:%s"_big5, WeaponDevCost(proposal.weapon),
                          GetWeaponName(proposal.weapon));
        case ProposalKind::kAid: break;
    }
    return std::string("內容：援助"_big5);
}

AudienceOutcome Judge(ProposalKind kind, ForceId proposer, const DiplomacyProposal& proposal) {
    const Negotiation& negotiation = GetNegotiation(kind);
    // Needed even when a player decides, because the scene is given the rule's opinion too.
    const bool favourable = negotiation.computer_accepts(proposal);
    // With no player on either side, no scene is shown and find_obstacle is not consulted.
    if (!IsPlayerForce(proposer) && !IsPlayerForce(proposal.target)) {
        return favourable ? AudienceOutcome::kAccepted : AudienceOutcome::kRefused;
    }
    const Obstacle obstacle = negotiation.find_obstacle(proposal);
    // The obstacle goes in twice: as a flag among the facts of the scene, and as the message to be
    // spoken.
    return RunNegotiationScene({proposer, proposal, favourable, obstacle.has_value()},
                               {FormatTerms(kind, proposal), negotiation.lines, obstacle});
}

}  // namespace

bool ComputerAccepts(ProposalKind kind, const DiplomacyProposal& proposal) {
    return GetNegotiation(kind).computer_accepts(proposal);
}

AudienceOutcome Negotiate(ProposalKind kind, ForceId proposer, DiplomacyProposal& proposal) {
    // Judging comes first because concluding may change the proposal, while the terms shown must
    // be those that the envoy delivered.
    const AudienceOutcome outcome = Judge(kind, proposer, proposal);
    // Every outcome other than kAccepted is concluded as a refusal.
    GetNegotiation(kind).conclude(proposer, proposal, outcome == AudienceOutcome::kAccepted);
    return outcome;
}

// This and the two functions below take the proposal by value, so whatever concluding writes to it
// stays in the copy and the caller's proposal is unchanged.
bool NegotiateAlliance(ForceId proposer, DiplomacyProposal proposal) {
    return Negotiate(ProposalKind::kAlliance, proposer, proposal) == AudienceOutcome::kAccepted;
}

bool NegotiateJointOperation(ForceId proposer, DiplomacyProposal proposal) {
    return Negotiate(ProposalKind::kJointOperation, proposer, proposal) == AudienceOutcome::kAccepted;
}

bool NegotiateJointDevelopment(ForceId proposer, DiplomacyProposal proposal) {
    return Negotiate(ProposalKind::kJointDevelopment, proposer, proposal) == AudienceOutcome::kAccepted;
}

std::string_view GetGiftKindName(GiftKind kind) {
    // Indexed by the number of the GiftKind, so the names must keep the order of that enum.
    constexpr std::string_view kNames[] = {"金"_big5, "軍糧"_big5, "寶物"_big5};
    return kNames[ToNumber(kind)];
}

// Names one thing only, with gold before provisions before treasure: a gift of 300 gold and 500
// provisions reads "金 300". An empty gift reads "無".
std::string FormatProposalGift(const Gift& gift) {
    if (gift.gold != 0) return Format("金 %u"_big5, gift.gold);
    if (gift.provisions != 0) return Format("軍糧 %u"_big5, gift.provisions);
    return IsNoItem(gift.treasure) ? std::string("無  "_big5) : GetItemName(gift.treasure);
}

}  // namespace tessaral
