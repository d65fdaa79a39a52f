// The benchmarks run inside the real program, headless, in its larger window.
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "framework/views/view.h"
#include "framework/views/view_list.h"
#include "tools/autoplay/unattended_game.h"

namespace tessaral {
namespace {

constexpr platform::Size kLargeDesktop{1024, 768};
/// In the menu of window sizes.
constexpr Point kRowOfLargeWindow{12, 46};

int RunBenchmarks() {
    tools::UnattendedGame game(kLargeDesktop);
    platform::ScriptedInput& input = game.Host().input;
    input.Then([&input] {
        const Point row = GetShownViews().front()->Origin() + kRowOfLargeWindow;
        input.Click({row.x, row.y});
    });
    return RunGame([] { benchmark::RunSpecifiedBenchmarks(); });
}

}  // namespace
}  // namespace tessaral

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    return benchmark::ReportUnrecognizedArguments(argc, argv) ? 1 : tessaral::RunBenchmarks();
}
