// A treasure: its picture, what it does for its owner, and its story.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// Nothing for kNoItem.
void ShowItemWindow(OfficerId owner, ItemId item);

}  // namespace tessaral
