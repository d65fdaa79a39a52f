// A proposal from its delivery to its effects. When a player is on either side, the audience is shown.
#pragma once

#include <string>
#include <string_view>

#include "strategy/rules/audience.h"

namespace tessaral {

/// In the order of the diplomacy command's items.
enum class ProposalKind { kAlliance, kJointOperation, kGoodwill, kSurrender, kJointDevelopment, kAid };

/// The ComputerAccepts... rule of that kind.
bool ComputerAccepts(ProposalKind kind, const DiplomacyProposal& proposal);

/// Judges and concludes it. Aid that was granted comes back as the proposal's gift.
AudienceOutcome Negotiate(ProposalKind kind, ForceId proposer, DiplomacyProposal& proposal);

// For the computer rulers; true when it was accepted.
bool NegotiateAlliance(ForceId proposer, DiplomacyProposal proposal);
bool NegotiateJointOperation(ForceId proposer, DiplomacyProposal proposal);
bool NegotiateJointDevelopment(ForceId proposer, DiplomacyProposal proposal);

/// "金", "軍糧" or "寶物".
std::string_view GetGiftKindName(GiftKind kind);
std::string FormatProposalGift(const Gift& gift);

}  // namespace tessaral
