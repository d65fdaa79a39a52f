// A game in which the computer rules every force. Everything here needs the program started: see `RunGame`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/game_records.h"

namespace tessaral::tools {

struct CampaignOptions {
    int scenario = 1;
    std::uint32_t seed = 1;
    int level = kDifficultyNormal;
    bool watch = false;  ///< Battles are fought on the battle screen.
    bool fictional = false;
};

/// Does what the opening does for a new game. Throws when the scenario cannot be read.
void StartCampaign(const CampaignOptions& options);
/// A new game of the first scenario in which `player` rules and is in turn, on the lit main screen with its command
/// panel shown.
void StartOnMainScreen(ForceId player);
void PlayCampaignMonth();

/// Checks the records, and that saving and loading gives the same ones back. One line for each fault.
std::vector<std::string> FindCampaignFaults();

/// "200-07"
std::string DescribeDate();
/// The forces, the largest of them and the officers, then the gold, provisions and soldiers of all forces and of the
/// largest (in thousands), on one line.
std::string DescribeLand();
/// Of all that a saved game holds.
std::uint64_t ChecksumRecords();

}  // namespace tessaral::tools
