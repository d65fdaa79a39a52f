/*
 * Sets up a new game, plays it month by month, and checks and describes its records. The functions
 * share the one set of records that Game() returns, so StartCampaign or StartOnMainScreen must
 * come first. After each month the caller can look for faults, which also saves the game and loads
 * it back, so play goes on from the loaded records. The date, the summary line and the checksum
 * are read from the same records.
 */
#include "tools/autoplay/campaign.h"

#include <algorithm>
#include <stdexcept>

#include "app/opening/new_game.h"
#include "calendar/month_step.h"
#include "core/files/consistency.h"
#include "core/files/saved_games.h"
#include "core/files/scenarios.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/turn.h"
#include "core/rules/queries.h"
#include "core/rules/territory.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"
#include "framework/text/format.h"
#include "strategy/computer/attack.h"
#include "strategy/turns/month.h"
#include "ui/main_screen/main_screen.h"
#include "ui/map/map_view.h"

namespace tessaral::tools {
namespace {

// Each round trip overwrites this slot.
constexpr int kSlot = 0;

// 64-bit FNV-1a.
constexpr std::uint64_t kHashBasis = 0xCBF29CE484222325;
constexpr std::uint64_t kHashPrime = 0x100000001B3;

int CountCities(ForceId force) { return static_cast<int>(ListForceCityChain(force).size()); }

struct Stocks {
    int gold = 0;
    int provisions = 0;
    int soldiers = 0;
};

Stocks SumStocks(const ForceList& forces) {
    Stocks stocks;
    for (const ForceId force : forces) {
        stocks.gold += GetForceGold(force);
        stocks.provisions += GetForceProvisions(force);
        stocks.soldiers += GetForceTotalSoldiers(force);
    }
    return stocks;
}

std::vector<std::string> FindRoundTripFaults() {
    if (const FileResult result = WriteSaveSlot(kSlot); !result.ok()) return {ToUtf8(result.Describe())};
    // A copy, because reading the slot replaces the records that Game() refers to.
    const GameRecords saved = Game();
    if (const FileResult result = ReadSaveSlot(kSlot); !result.ok()) return {ToUtf8(result.Describe())};
    if (Game() != saved) return {"the loaded game differs from the saved one"};
    return {};
}

}  // namespace

void StartCampaign(const CampaignOptions& options) {
    // Cleared first, so that no option of an earlier campaign stays set; the difficulty and flags
    // below must follow.
    GetGameSettings() = {};
    SetDifficulty(options.level);
    if (options.watch) SetOptionFlag(Option::kWatchBattles);
    if (options.fictional) SetOptionFlag(Option::kFictionalMode);
    if (const FileResult result = LoadScenario(options.scenario); !result.ok()) {
        throw std::runtime_error(ToUtf8(result.Describe()));
    }
    LoadMainWindowData();

    // Seeded after the loading and just before the new game is set up, so that random numbers
    // drawn earlier cannot change the campaign.
    SetRandomSeed(options.seed);
    SetComputerAttackThreshold(kHighestAttackThreshold);
    SetUpNewGame({});
    ResetMapView();
}

void StartOnMainScreen(ForceId player) {
    StartCampaign({});
    SetForcePlayer(player);
    SetCurrentForce(player);
    SetCurrentRuler(GetForceRuler(player));
    // StartCampaign has already reset the view, but before there was a player or a current force.
    ResetMapView();
    ShowCommandPanel();
}

void PlayCampaignMonth() {
    RunMonthStep();
    PlayMonth();
}

std::vector<std::string> FindCampaignFaults() {
    const std::vector<std::string> faults = FindInconsistencies(Game());
    // The round trip is tried only with consistent records, so a fault found there concerns the
    // files and is not a consequence of bad records.
    return faults.empty() ? FindRoundTripFaults() : faults;
}

std::string DescribeDate() { return Format("%d-%02d", GetYear(), GetMonth()); }

std::string DescribeLand() {
    const ForceList forces = CollectAllForces();
    // Of forces with equally many cities, the first in the list is taken. Without any force the
    // leader is kNoForce, and its stocks add up to zero.
    const auto largest = std::max_element(forces.begin(), forces.end(),
                                          [](ForceId a, ForceId b) { return CountCities(a) < CountCities(b); });
    const ForceId leader = largest == forces.end() ? kNoForce : *largest;
    const Stocks all = SumStocks(forces);
    const Stocks own = SumStocks(leader == kNoForce ? ForceList{} : ForceList{leader});
    return ToUtf8(Format("forces %2d  largest %-8s %2d cities  officers %3d", forces.size(), GetForceName(leader),
                         CountCities(leader), CollectAllOfficers(OfficerFilter::kServing).size())) +
           Format("  gold %5dk/%5dk  food %5dk/%5dk  soldiers %4dk/%4dk", all.gold / 1000, own.gold / 1000,
                  all.provisions / 1000, own.provisions / 1000, all.soldiers / 1000, own.soldiers / 1000);
}

std::uint64_t ChecksumRecords() {
    std::uint64_t hash = kHashBasis;
    // The first argument is the same empty value every time, so only the records make a
    // difference. The product wraps at 64 bits, as the hash requires.
    for (const std::uint8_t byte : EncodeSaveSlot({}, Game())) hash = (hash ^ byte) * kHashPrime;
    return hash;
}

}  // namespace tessaral::tools
