/*
 * Each rate drifts up or down by its own random step, unless a new game or a January chance resets
 * both.
 */
#include "calendar/economy/market.h"

#include "core/records/game_state.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

constexpr int kNewYearResetChance = 30;

void DriftRate(int (*raise)(int), int (*lower)(int)) {
    // The step is 0, 1 or 2, so a rate can also stand still.
    const int step = RandomBelow(3);
    (ChancePercent(50) ? raise : lower)(step);
}

}  // namespace

void UpdateProvisionRates() {
    if (TestOptionFlag(Option::kNewGame) || (GetMonth() == 1 && ChancePercent(kNewYearResetChance))) {
        SetProvisionsSellRate(kUsualSellRate);
        SetProvisionsBuyRate(kUsualBuyRate);
        return;
    }
    DriftRate(AddProvisionsSellRate, SubProvisionsSellRate);
    DriftRate(AddProvisionsBuyRate, SubProvisionsBuyRate);
}

}  // namespace tessaral
