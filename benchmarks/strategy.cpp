// A month of play, a repaint of the map, and the saved game.
#include <benchmark/benchmark.h>

#include "benchmarks/crowded_game.h"
#include "core/files/saved_games.h"
#include "framework/graphics/surface.h"
#include "tools/autoplay/campaign.h"
#include "ui/map/map_view.h"

namespace tessaral {
namespace {

constexpr int kMonthsMeasured = 60;
constexpr Point kLargeWindow{800, 592};
constexpr int kSlot = 0;

/// Each repetition is the next month of one campaign, with its events, battles and drawing. Budget: 10 ms, median.
void ComputerMonth(benchmark::State& state) {
    static int months_played = 0;
    if (months_played++ % kMonthsMeasured == 0) StartCrowdedGame();
    for ([[maybe_unused]] auto pass : state) tools::PlayCampaignMonth();
}
BENCHMARK(ComputerMonth)
    ->Iterations(1)
    ->Repetitions(kMonthsMeasured)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

/// From the map in memory to the host's frame.
void FullRepaint(benchmark::State& state) {
    StartCrowdedGame();
    if (GetSurfaceSize() != kLargeWindow) state.SkipWithError("the window is not 800 x 592");
    for ([[maybe_unused]] auto pass : state) RepaintWholeMapView();
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

void SaveGame(benchmark::State& state) {
    StartCrowdedGame(1);
    for ([[maybe_unused]] auto pass : state) {
        if (!WriteSaveSlot(kSlot).ok()) return state.SkipWithError("cannot save");
    }
}
BENCHMARK(SaveGame)->UseRealTime()->Unit(benchmark::kMillisecond);

void LoadGame(benchmark::State& state) {
    StartCrowdedGame(1);
    if (!WriteSaveSlot(kSlot).ok()) return state.SkipWithError("cannot save");
    for ([[maybe_unused]] auto pass : state) {
        if (!ReadSaveSlot(kSlot).ok()) return state.SkipWithError("cannot load");
    }
}
BENCHMARK(LoadGame)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaral
