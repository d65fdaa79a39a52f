// The trade command: selling or buying provisions in a city with a market.
#pragma once

namespace tessaral {

/// True when a deal was made.
bool CommandTrade();

}  // namespace tessaral
