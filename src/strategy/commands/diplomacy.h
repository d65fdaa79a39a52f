// The diplomacy commands: the player enters a proposal, sends his envoy and hears his report.
#pragma once

namespace tessaral {

/// `item` is a ProposalKind. True when an envoy was sent, whatever came of it.
bool CommandDiplomacy(int item);

}  // namespace tessaral
