/*
 * Builds the icons and the scroll cursors from character grids that share one set of inks. The
 * icons are made anew at each call, while the cursors are handed over once, under the direction
 * they stand for.
 */
#include "app/shell/icons.h"

#include "native_pictures/grids.h"
#include "ui/screen/scroll_cursor.h"

namespace tessaral {
namespace {

struct ScrollArrow {
    ScrollDirection direction;
    std::span<const std::string_view> grid;
    platform::Point tip;
};

using enum ScrollDirection;
// The tip is the pixel that counts as the pointer's position. It lies on the edge or corner the
// arrow points to: up has {12, 0}, in the middle of the top edge, and up-right has {23, 0}, the
// corner.
constexpr ScrollArrow kScrollArrows[] = {
    {kUp, kScrollUpGrid, {12, 0}},        {kUp | kRight, kScrollUpRightGrid, {23, 0}},
    {kRight, kScrollRightGrid, {23, 12}}, {kDown | kRight, kScrollDownRightGrid, {23, 23}},
    {kDown, kScrollDownGrid, {12, 23}},   {kDown | kLeft, kScrollDownLeftGrid, {0, 23}},
    {kLeft, kScrollLeftGrid, {0, 12}},    {kUp | kLeft, kScrollUpLeftGrid, {0, 0}},
};

}  // namespace

platform::Bitmap GameIcon() { return platform::BitmapFromGrid(kGameIconGrid, kGridInks); }

platform::Bitmap SealIcon() { return platform::BitmapFromGrid(kSealIconGrid, kGridInks); }

void LoadScrollCursors() {
    for (const ScrollArrow& arrow : kScrollArrows) {
        AddScrollCursor(arrow.direction, {platform::BitmapFromGrid(arrow.grid, kGridInks), arrow.tip});
    }
}

}  // namespace tessaral
