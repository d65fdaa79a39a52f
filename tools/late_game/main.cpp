// late_game: turns a saved game into one that the player is a city away from winning, so that the ending can be
// played by hand. Every city but the capital of one rival goes to the first player's force, whose officers they are
// then; every other force is gone, and the rival's ruler is left alone in his city with a small army.
#include <algorithm>
#include <iostream>

#include "core/files/consistency.h"
#include "core/files/saved_games.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/records/turn.h"
#include "core/rules/force_life.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/territory.h"
#include "framework/text/big5.h"
#include "platform/headless/headless_host.h"
#include "tools/command_line/command_line.h"

namespace tessaral {
namespace {

constexpr const char* kUsage = R"(usage: late_game GAME_FOLDER SLOT(1..10)
Rewrites the saved game in the slot of GAME_FOLDER so that the player's force holds every city but the capital of
one rival, whose ruler is left there alone with a small army.
)";

ForceId FindPlayerForce() {
    for (const ForceId force : CollectAllForces()) {
        if (IsPlayerForce(force)) return force;
    }
    return kNoForce;
}

/// The ruler alone, with a small army, so that one battle can take the city.
void WeakenLastCity(CityId city, ForceId rival) {
    constexpr int kRulersSoldiers = 2000;
    const OfficerId ruler = GetForceRuler(rival);
    for (const OfficerId officer : ListOfficersFrom(GetCityRecord(city).serving_head)) {
        if (officer != ruler) MakeOfficerFree(officer, city);
    }
    SetOfficerSoldiers(ruler, std::min(GetOfficerSoldiers(ruler), kRulersSoldiers));
    SetCityReserve(city, 0);
}

/// A rival whose ruler is at home, so that his force keeps a city and a ruler.
ForceId FindRival(ForceId player) {
    for (const ForceId force : CollectAllForces()) {
        if (force != player && !IsNoCity(GetForceCapital(force))) return force;
    }
    return kNoForce;
}

void HandOver(CityId city, ForceId player) {
    for (const OfficerId officer : ListOfficersFrom(GetCityRecord(city).serving_head)) {
        if (GetOfficerForce(officer) == player) continue;
        if (GetOfficerStatus(officer) == OfficerStatus::kRuler) {
            MakeOfficerFree(officer, city);
        } else {
            JoinForce(officer, player, city, JoinKind::kFromService);
        }
    }
    TransferCity(city, player);
}

int Run(const std::string& folder, int slot) {
    const platform::HeadlessHost host({.game_folder = folder});
    if (const FileResult read = ReadSaveSlot(slot); !read.ok()) {
        std::cerr << ToUtf8(read.Describe()) << '\n';
        return 1;
    }
    const ForceId player = FindPlayerForce();
    const ForceId rival = FindRival(player);
    if (IsNoForce(player) || IsNoForce(rival)) {
        std::cerr << "the game needs a player's force and a rival at home\n";
        return 1;
    }
    const CityId last = GetForceCapital(rival);
    for (const CityId city : AllCities()) {
        if (city != last && GetCityOwner(city) != player) HandOver(city, player);
    }
    for (const ForceId force : CollectAllForces()) {
        if (force != player && force != rival) EliminateForce(force);
    }
    WeakenLastCity(last, rival);
    // The slot's label names the force whose turn it is.
    SetCurrentForce(player);
    for (const std::string& fault : FindInconsistencies(Game())) std::cerr << fault << '\n';
    if (const FileResult written = WriteSaveSlot(slot); !written.ok()) {
        std::cerr << ToUtf8(written.Describe()) << '\n';
        return 1;
    }
    std::cout << "slot " << slot + 1 << ": " << ToUtf8(GetForceName(rival)) << " holds " << ToUtf8(GetCityName(last))
              << ", the last city\n";
    return 0;
}

}  // namespace
}  // namespace tessaral

int main(int argc, char** argv) {
    tessaral::tools::CommandLine line(argc, argv, tessaral::kUsage);
    if (!line.Read(2, 2)) return line.Status();
    int slot = 0;
    if (!tessaral::tools::ParseNumber(line.Arguments()[1], 1, tessaral::kSaveSlotCount, slot)) return line.Refuse();
    return tessaral::Run(line.Arguments()[0], slot - 1);
}
