// Compiles data/world/ into the scenarios, their standby lists and an empty file of registered officers.
#include <string>
#include <vector>

#include "core/files/codec.h"
#include "tools/data/common/archive_writer.h"
#include "tools/data/common/data_step.h"
#include "tools/data/common/files.h"
#include "tools/data/world/scenario.h"
#include "tools/data/world/variety.h"

namespace tessaral::tools {
namespace {

/// The player's own officers live in this file, so a rebuild only marks it as up to date.
void ProvideRegisteredOfficers(const std::filesystem::path& path) {
    if (std::filesystem::exists(path)) {
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now());
    } else {
        WriteBinaryFile(path, EncodeRegisteredOfficers(std::vector<OfficerData>(kRegisteredOfficerCount)));
    }
}

void CompileWorld(const DataFolders& folders) {
    const auto folder = folders.data / "world";
    const World world = ReadWorld(folder);
    std::vector<Bytes> scenarios;
    std::vector<Bytes> standby_lists;
    for (int number = 1; number <= kScenarioCount; ++number) {
        const Field source = Field::ReadFile(folder / "scenarios" / (std::to_string(number) + ".toml"));
        const Scenario scenario = BuildScenario(world, number, source);
        CheckVariety(scenario, source);
        scenarios.push_back(EncodeScenario(scenario.records));
        standby_lists.push_back(EncodeStandbyList(scenario.standby));
    }
    WriteBinaryFile(folders.game / "SNDATA.JX", WriteIndexedArchive(scenarios));
    WriteBinaryFile(folders.game / "TAIKI.JX", WriteIndexedArchive(standby_lists));
    ProvideRegisteredOfficers(folders.game / "NBDATA.JX");
}

}  // namespace
}  // namespace tessaral::tools

int main(int argc, char** argv) { return tessaral::tools::RunDataStep(argc, argv, tessaral::tools::CompileWorld); }
