// The player picks what his envoy takes along.
#pragma once

#include <optional>

#include "strategy/rules/proposal.h"

namespace tessaral {

/// Nothing when cancelled.
std::optional<Gift> ChooseGift(ForceId force);
/// Asks first whether there is to be one, so the gift may be empty. Cannot be cancelled.
Gift ChooseOptionalGift(ForceId force);

}  // namespace tessaral
