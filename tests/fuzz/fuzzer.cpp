// libFuzzer's entry points. scripts/fuzz runs this in the game folder, naming the target and its corpus folder in the
// environment.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/game_folder.h"
#include "platform/headless/headless_host.h"
#include "tests/fuzz/fuzz_targets.h"

namespace {

// Set during initialization, which ends the process if no target matches, so later runs can use it
// unchecked.
const tessaral::FuzzTarget* chosen = nullptr;

void WriteSeeds(const std::string& corpus) {
    int number = 0;
    for (const tessaral::Bytes& seed : chosen->seeds()) {
        // The temporary stream closes its file at the end of the statement, before the next seed
        // is written.
        std::ofstream(corpus + "/seed" + std::to_string(number++)) << std::string(seed.begin(), seed.end());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const char* name = std::getenv("FUZZ_TARGET");
    const char* corpus = std::getenv("FUZZ_CORPUS");
    for (const tessaral::FuzzTarget& target : tessaral::FuzzTargets()) {
        if (name != nullptr && target.name == name) chosen = &target;
    }
    // Without a known target and a corpus folder, the names of the targets are printed one to a
    // line and the process ends with status 1.
    if (chosen == nullptr || corpus == nullptr) {
        for (const tessaral::FuzzTarget& target : tessaral::FuzzTargets()) std::puts(std::string(target.name).c_str());
        std::exit(1);
    }
    // Static, because the targets go on using the host after this function has returned.
    static tessaral::platform::HeadlessHost host({});
    WriteSeeds(corpus);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->run({data, size});
    return 0;
}
