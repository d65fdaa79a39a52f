// autoplay: lets the computer play a whole campaign of the real game, and checks the records after every month.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "app/game.h"
#include "core/records/game_state.h"
#include "core/rules/queries.h"
#include "strategy/turns/pending_battle.h"
#include "tools/autoplay/campaign.h"
#include "tools/autoplay/fault_report.h"
#include "tools/autoplay/unattended_game.h"
#include "tools/command_line/command_line.h"

namespace tessaral::tools {
namespace {

constexpr const char* kUsage =
    R"(usage: autoplay [--scenario 1..7] [--seed S] [--years 1..1000] [--level 0..2] [--watch] [--fictional]
Lets the computer rule every force of a new game for so many years (1 unless given), and checks the records after
every month. Scenario 1, seed 1 and level 1 unless given; --watch fights the battles on the battle screen, and
--fictional plays in the fictional mode.
)";
constexpr int kMostYears = 1000;

// Far more than a month of watched battles takes: on the game's clock, and on the wall under the sanitizers.
constexpr std::chrono::hours kGameTimePerMonth{48};
constexpr unsigned kRealSecondsPerMonth = 300;

struct Options {
    CampaignOptions campaign;
    int years = 1;
};

/// Nothing when the program is to end with the command line's status.
std::optional<Options> ReadOptions(CommandLine& line) {
    Options options;
    CampaignOptions& campaign = options.campaign;
    line.AddNumber("--scenario", 1, kScenarioCount, campaign.scenario);
    line.AddNumber<std::uint32_t>("--seed", 0, UINT32_MAX, campaign.seed);
    line.AddNumber("--level", kDifficultyEasy, kDifficultyHard, campaign.level);
    line.AddNumber("--years", 1, kMostYears, options.years);
    line.AddFlag("--watch", campaign.watch);
    line.AddFlag("--fictional", campaign.fictional);
    if (!line.Read(0, 0)) return std::nullopt;
    return options;
}

class Run {
public:
    explicit Run(const Options& options) : options_(options) {}

    /// False after a fault, which has been reported.
    bool Play() {
        AllowAnotherMonth();
        const int status = RunGame([this] { PlayMonths(); });
        // When the last force is gone the game leaves by itself, in the middle of a month.
        const bool land_is_empty = CollectAllForces().empty();
        if (status != EXIT_SUCCESS || !(finished_ || land_is_empty)) {
            ReportFault("the program ended by itself, with status " + std::to_string(status));
            return false;
        }
        if (!sound_) return false;
        if (land_is_empty) std::cout << DescribeDate() << "  no force is left\n";
        std::cout << "checksum " << std::hex << ChecksumRecords() << '\n';
        return true;
    }

private:
    void AllowAnotherMonth() {
        game_.AllowTime(kGameTimePerMonth);
        RestartWatchdog(kRealSecondsPerMonth);
    }

    void PlayMonths() {
        StartCampaign(options_.campaign);
        for (int month = 1; month <= options_.years * kMonthsPerYear; ++month) {
            AllowAnotherMonth();
            PlayCampaignMonth();
            if (!CheckRecords()) break;
            const bool unified = TestStateFlag(StateFlag::kUnified);
            if (unified || month % kMonthsPerYear == 0) PrintYear(unified);
            if (unified) break;
        }
        finished_ = true;
    }

    bool CheckRecords() {
        for (const std::string& fault : FindCampaignFaults()) {
            ReportFault(fault);
            sound_ = false;
        }
        return sound_;
    }

    void PrintYear(bool unified) {
        std::cout << DescribeDate() << "  " << DescribeLand() << "  battles " << CountBattlesFought() - battles_printed_
                  << (unified ? "  unified" : "") << std::endl;
        battles_printed_ = CountBattlesFought();
    }

    Options options_;
    UnattendedGame game_;
    int battles_printed_ = 0;
    bool sound_ = true;
    bool finished_ = false;
};

}  // namespace
}  // namespace tessaral::tools

int main(int argc, char** argv) {
    using namespace tessaral::tools;
    CommandLine line(argc, argv, kUsage);
    const std::optional<Options> options = ReadOptions(line);
    if (!options) return line.Status();
    WatchForFaults(options->campaign.seed);
    try {
        return Run(*options).Play() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        ReportFault(error.what());
        return EXIT_FAILURE;
    }
}
