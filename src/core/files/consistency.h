// The one check that a game's records make sense. Loading, the data compiler and autoplay all use it.
#pragma once

#include <string>
#include <vector>

#include "core/records/game_records.h"

namespace tessaral {

/// What is wrong, one line of English each; empty for any state that play can reach between two commands.
std::vector<std::string> FindInconsistencies(const GameRecords& records);

/// The same for an officer who is not in the tables yet: his names, and the numbers that will be used as indexes.
std::vector<std::string> FindInconsistencies(const OfficerData& officer);

}  // namespace tessaral
