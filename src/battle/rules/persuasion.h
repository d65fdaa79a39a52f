// Talking an enemy officer into changing sides with his soldiers.
#pragma once

#include <string>

#include "core/records/ids.h"

namespace tessaral {

enum class PersuasionOutcome { kRefused, kAgentRevealed, kPledgeKept, kWonOver };

/// The enemies on the map who may be asked: those of the main side, except its ruler.
OfficerList ListPersuadableUnits(OfficerId persuader);

/// In percent, for an officer who is neither a planted agent nor pledged.
int PersuasionChance(OfficerId persuader, OfficerId target);
/// What he would answer today. Changes nothing.
PersuasionOutcome PersuasionResult(OfficerId persuader, OfficerId target);
/// The line that reports the outcome.
std::string FormatPersuasionResult(OfficerId persuader, OfficerId target, PersuasionOutcome outcome);

/// The whole attempt, with its speeches and consequences.
void PersuadeOfficer(OfficerId persuader, OfficerId target);
void MakeOfficerDefect(OfficerId persuader, OfficerId target);

}  // namespace tessaral
