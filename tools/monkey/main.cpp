// monkey: plays the real game with random clicks, drags and keys, and fails on a crash, a hang or a broken record.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/autoplay/fault_report.h"
#include "tools/command_line/command_line.h"
#include "tools/monkey/dice.h"
#include "tools/monkey/sitting.h"

namespace tessaral::tools {
namespace {

constexpr const char* kUsage = R"(usage: monkey [--seed S] [--events N] [--picture LAST_SCREEN.png]
Plays the game with random clicks, drags and keys, seed 1 and 10000 events unless given, and fails on a crash, a
hang or a broken record. --picture writes the last screen that the game showed into a PNG file.
)";

/// Taken in turn. On the widest the game asks which size is wanted.
constexpr Point kDesktops[] = {{1024, 720}, {640, 480}, {1024, 720}, {640, 408}};
/// A sitting lasts for so many events; a short run has shorter ones, so that it still sees every desktop.
constexpr long kPatiences[] = {2'000, 6'000, 25'000};
constexpr long kFewestSittings = 8;

struct Options {
    std::uint32_t seed = 1;
    long events = 10'000;
    std::string picture;
};

/// Nothing when the program is to end with the command line's status.
std::optional<Options> ReadOptions(CommandLine& line) {
    Options options;
    line.AddNumber<std::uint32_t>("--seed", 0, UINT32_MAX, options.seed);
    line.AddNumber("--events", 1L, LONG_MAX, options.events);
    line.AddOption("--picture", [&options](std::string_view file) {
        options.picture = file;
        return true;
    });
    if (!line.Read(0, 0)) return std::nullopt;
    return options;
}

Tally& MakeSharedTally() {
    void* memory = mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("no memory to share");
    return *new (memory) Tally;
}

/// Each sitting is a process of its own, as it is for a player: only the saved files pass from one to the next.
bool PlayInNewProcess(UnattendedGame& game, const Options& options, const SittingOptions& sitting, Tally& tally) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
        WatchForFaults(options.seed);
        const bool sound = PlaySitting(game, sitting, tally);
        if (!options.picture.empty()) game.Host().display.SavePng(options.picture);
        std::exit(sound ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

void PrintTally(const Tally& tally, int sittings) {
    std::string reached;
    std::string missed;
    for (int place = 0; place < kPlaceCount; ++place) {
        const long visits = tally.visits[place];
        (visits > 0 ? reached : missed) += ' ' + std::string(GetPlaceName(place));
        if (visits > 0) reached += '=' + std::to_string(visits);
    }
    std::cout << tally.events << " events, " << sittings << " starts, " << tally.months << " months\n"
              << "reached:" << reached << "\nnot reached:" << missed << "\nchecksum " << std::hex << tally.checksum
              << '\n';
}

bool Run(const Options& options) {
    UnattendedGame game;
    game.ProvideEmptyRegister();
    Tally& tally = MakeSharedTally();
    Dice dice(options.seed);
    int sittings = 0;
    bool sound = true;
    while (sound && tally.events < options.events) {
        const SittingOptions sitting{.seed = dice.Next(),
                                     .desktop = kDesktops[sittings++ % std::size(kDesktops)],
                                     .last_event = options.events,
                                     .patience = std::min(dice.Among(kPatiences), options.events / kFewestSittings)};
        sound = PlayInNewProcess(game, options, sitting, tally);
    }
    if (!sound) std::cerr << "FAULT at event " << tally.events << '\n';
    PrintTally(tally, sittings);
    return sound;
}

}  // namespace
}  // namespace tessaral::tools

int main(int argc, char** argv) {
    using namespace tessaral::tools;
    CommandLine line(argc, argv, kUsage);
    const std::optional<Options> options = ReadOptions(line);
    if (!options) return line.Status();
    try {
        return Run(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
