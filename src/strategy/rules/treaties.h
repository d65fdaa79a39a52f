// Alliances, and the promise of an ally to join an attack.
#pragma once

#include "strategy/rules/proposal.h"

namespace tessaral {

inline constexpr int kAllianceVigour = 60;
inline constexpr int kShortestAlliance = 3;
inline constexpr int kLongestAlliance = 60;

bool ComputerAcceptsAlliance(const DiplomacyProposal& proposal);
void ConcludeAlliance(ForceId proposer, const DiplomacyProposal& proposal, bool accepted);

inline constexpr int kJointOperationVigour = 40;

/// Not even a player can promise that.
bool WouldAttackOwnAlly(const DiplomacyProposal& proposal);
bool ComputerAcceptsJointOperation(const DiplomacyProposal& proposal);
/// A refusal also ends an earlier promise.
void ConcludeJointOperation(ForceId proposer, const DiplomacyProposal& proposal, bool accepted);

}  // namespace tessaral
