/*
 * Checks that BeginFreshRun restores RunState values, whether global, made on first use or local,
 * and the random seed with them. The tests share kept_list, and each leaves it restored.
 */
#include "framework/base/run_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "framework/base/random.h"

namespace tessaral {
namespace {

RunState<std::vector<int>> kept_list{{1, 2}};

std::optional<int>& LazyValue() {
    // Comes into being at the first call, later than the globals, and must still be found by the
    // fresh run.
    static RunState<std::optional<int>> value;
    return *value;
}

TEST(RunState, AFreshRunPutsEveryValueBackAsTheProgramStartedWithIt) {
    kept_list->push_back(3);
    LazyValue() = 7;
    SetRandomSeed(99);
    EXPECT_EQ(*kept_list, (std::vector<int>{1, 2, 3})) << "a value lasts until then";

    BeginFreshRun();
    EXPECT_EQ(*kept_list, (std::vector<int>{1, 2}));
    EXPECT_EQ(LazyValue(), std::nullopt);
    EXPECT_EQ(GetRandomSeed(), 1U);
}

TEST(RunState, OneThatEndsEarlyLeavesTheOthersToAFreshRun) {
    RunState<int> first{1};
    auto middle = std::make_unique<RunState<std::vector<int>>>(std::vector{2});
    auto last = std::make_unique<RunState<int>>(3);
    *first = 10;
    kept_list->push_back(3);
    // Values are destroyed in an order other than the reverse of their making, and the fresh run
    // must then touch just the survivors.
    middle.reset();
    last.reset();

    BeginFreshRun();
    EXPECT_EQ(*first, 1);
    EXPECT_EQ(*kept_list, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace tessaral
