// Every test program's main. Each test begins as a freshly started program would: whatever an earlier test left in
// the program's lasting state is put back before the next test's fixture is built.
#include <gtest/gtest.h>

#include "framework/base/run_state.h"

namespace tessaral {
namespace {

class FreshRunForEachTest final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { BeginFreshRun(); }
};

}  // namespace
}  // namespace tessaral

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new tessaral::FreshRunForEachTest);
    return RUN_ALL_TESTS();
}
