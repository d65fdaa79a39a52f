// Choosing a treasure by its name.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// kNoItem when cancelled.
ItemId PickTreasureFromList(const ItemList& items);

}  // namespace tessaral
