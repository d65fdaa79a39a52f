/*
 * Ignores event numbers outside the bitset and changes the market rates in place within their
 * limits.
 */
#include "core/records/game_state.h"

#include <algorithm>

#include "core/records/stock.h"

namespace tessaral {
namespace {

// Needed because the bitset's operator[] does not check its index: 79 passes, 80 does not.
bool IsEventBit(int bit) { return bit >= 0 && bit < kEventBitCount; }

// The floor is applied last, so a sell rate that would drop to 4 is stored as 8.
int LowerRate(std::uint8_t& rate, int amount, int floor) { return rate = std::max(SubFloorZero(rate, amount), floor); }

}  // namespace

bool TestEventBit(int bit) { return IsEventBit(bit) && Game().state.events[bit]; }

void SetEventBit(int bit) {
    if (IsEventBit(bit)) Game().state.events.set(bit);
}

void ClearEventBit(int bit) {
    if (IsEventBit(bit)) Game().state.events.reset(bit);
}

int AddProvisionsBuyRate(int amount) { return RaiseStock(Game().state.buy_rate, amount, kMaxBuyRate); }
int SubProvisionsBuyRate(int amount) { return LowerRate(Game().state.buy_rate, amount, kMinBuyRate); }
int AddProvisionsSellRate(int amount) { return RaiseStock(Game().state.sell_rate, amount, kMaxSellRate); }
int SubProvisionsSellRate(int amount) { return LowerRate(Game().state.sell_rate, amount, kMinSellRate); }

}  // namespace tessaral
