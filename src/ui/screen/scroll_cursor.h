// The arrows that the pointer turns into at the edge of a map that can scroll that way.
#pragma once

#include "core/records/bit_mask.h"
#include "platform/bitmap.h"

namespace tessaral {

/// One vertical and one horizontal bit at the most.
enum class ScrollDirection { kNone = 0, kUp = 1, kDown = 2, kRight = 4, kLeft = 8 };
template <>
inline constexpr bool kIsBitMask<ScrollDirection> = true;

/// At start-up, for each of the eight directions. One without a cursor shows the ordinary arrow.
void AddScrollCursor(ScrollDirection direction, const platform::Cursor& cursor);

/// `kNone` is the ordinary arrow. The host keeps the cursor until the next call, wherever the pointer goes.
void SetScrollCursor(ScrollDirection direction);
ScrollDirection GetScrollCursorDirection();

}  // namespace tessaral
