// Treasures that nobody owns find their way to the rulers.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// The same one all month long; none when all are owned.
ItemId PickUnownedTreasure(bool with_seal);

/// A gift from the people, or else a merchant's offer.
void RunTreasureEvents();

}  // namespace tessaral
