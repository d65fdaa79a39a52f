// The demand that a cornered ruler submit, and the merger of one force into another.
#pragma once

#include "strategy/rules/proposal.h"

namespace tessaral {

inline constexpr int kSurrenderVigour = 50;

bool ComputerAcceptsSurrender(const DiplomacyProposal& proposal);
void ConcludeSurrender(ForceId proposer, const DiplomacyProposal& proposal, bool accepted);

/// Treasures, stocks, serving officers and cities pass over, and the absorbed force is destroyed. Its governors keep
/// their posts.
void AbsorbForce(ForceId absorbing, ForceId absorbed);

}  // namespace tessaral
