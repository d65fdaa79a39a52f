// Gifts of goodwill, and aid from an ally. Aid leaves a debt, which aid or a gift in return settles.
#pragma once

#include "strategy/rules/proposal.h"

namespace tessaral {

inline constexpr int kGoodwillVigour = 30;

bool ComputerAcceptsGoodwill(const DiplomacyProposal& proposal);
void ConcludeGoodwill(ForceId proposer, const DiplomacyProposal& proposal, bool accepted);

inline constexpr int kAidVigour = 40;

bool IsTooPoorToAid(ForceId force);
bool ComputerAcceptsAid(const DiplomacyProposal& proposal);
/// Hands over gold or provisions, and tells what.
Gift GiveAid(ForceId receiver, ForceId giver);
/// The envoy brings what was granted home as the proposal's gift.
void ConcludeAid(ForceId proposer, DiplomacyProposal& proposal, bool accepted);

}  // namespace tessaral
