// The monkey's hang detector, against programs that hang each in one way, and one that keeps answering.
#include "tools/monkey/sitting.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

#include "core/records/force.h"
#include "framework/text/big5.h"
#include "framework/timing/clock.h"
#include "framework/timing/waits.h"
#include "framework/views/view.h"
#include "tools/autoplay/campaign.h"
#include "tools/autoplay/fault_report.h"
#include "ui/dialogs/message_box.h"
#include "ui/main_screen/main_screen.h"

namespace tessaral::tools {
namespace {

constexpr std::uint32_t kSeed = 5;
constexpr ForceId kPlayer{1};
/// Far beyond what any of the hangs takes to be caught.
constexpr long kManyEvents = 200'000;

void ComputeForever() {
    // The sitting's own watchdog would take two minutes.
    RestartWatchdog(1);
    for (const std::atomic<bool> busy{true}; busy;) {
    }
}

void AnimateForever() {
    constexpr Ticks kHour = ToTicks(std::chrono::hours{1});
    StartOnMainScreen(kPlayer);
    for (;;) WaitUntilTick(GetTicks() + kHour);
}

void AskForever() {
    StartOnMainScreen(kPlayer);
    for (;;) AskYesNo("再問一次？"_big5);
}

/// The panel's tables and sheets still open, but no command is carried out.
void IgnoreEveryCommand() {
    StartOnMainScreen(kPlayer);
    for (;;) RunMainScreen();
}

/// Every answer leads to a window of a size not seen before, as the sheets and tables of a long browse do.
void BrowseForever() {
    constexpr int kSizesInARow = 400;
    constexpr int kSmallest = 32;
    StartOnMainScreen(kPlayer);
    View sheet;
    for (int page = 0;; ++page) {
        const Point size{kSmallest + page % kSizesInARow, kSmallest + page / kSizesInARow};
        sheet.SetViewGeometry(1, {.modal = true}, RectFromPoints({16, 16}, size));
        sheet.Show();
        WaitForInput();
        sheet.Hide();
    }
}

/// One sitting in a process of its own, as the monkey runs them, which ends with the sitting's verdict.
[[noreturn]] void Sit(const std::function<void()>& play, long events) {
    UnattendedGame game;
    Tally tally;
    WatchForFaults(kSeed);
    const SittingOptions options{.seed = kSeed, .desktop = {640, 480}, .last_event = events, .patience = events};
    const bool sound = PlaySitting(game, options, tally, play);
    std::cerr << tally.events << " events\n";
    std::exit(sound ? EXIT_SUCCESS : EXIT_FAILURE);
}

TEST(Sitting, CatchesEachKindOfHang) {
    const struct {
        const char* kind;
        void (*play)();
        std::function<bool(int)> ends;
        const char* fault;
    } hangs[] = {
        {"never waits", ComputeForever, testing::KilledBySignal(SIGALRM), "the program hangs"},
        {"never asks", AnimateForever, testing::ExitedWithCode(EXIT_FAILURE),
         "the program is still running at the time limit"},
        {"the question comes back", AskForever, testing::ExitedWithCode(EXIT_FAILURE), "the game gets no further\n"},
        {"every command leads nowhere", IgnoreEveryCommand, testing::ExitedWithCode(EXIT_FAILURE),
         "the game gets no further, though it shows new screens"},
    };
    for (const auto& [kind, play, ends, fault] : hangs) {
        SCOPED_TRACE(kind);
        EXPECT_EXIT(Sit(play, kManyEvents), ends, fault);
    }
}

TEST(Sitting, ALongBrowseThroughScreensThatAnswerIsNoHang) {
    EXPECT_EXIT(Sit(BrowseForever, 30'000), testing::ExitedWithCode(EXIT_SUCCESS), "^30000 events");
}

}  // namespace
}  // namespace tessaral::tools
