/*
 * Keeps the contents of two files end to end in one static sheet and hands out slices of it by a
 * picture's offset and size. Loading must come before drawing.
 */
#include "ui/drawing/button_graphics.h"

#include <array>

#include "framework/files/game_files.h"
#include "ui/art/button_sheet.h"

namespace tessaral {
namespace {

std::array<std::uint8_t, kButtonSheet.bytes> sheet;

}  // namespace

void LoadButtonGraphics() {
    CopyBytes(LoadDataRange("A:BTNGRP.JX", 0, kButtonFileBytes), sheet);
    // Placed straight after the first file, so picture offsets count through both.
    CopyBytes(LoadDataRange("A:GRAPH.JX", 0, kGraphFileBytes), MutableSlice(sheet, kButtonFileBytes));
}

ByteSpan GetSheetPicture(const SheetPicture& picture) { return Slice(sheet, picture.offset, picture.Bytes()); }

void DrawSheetPicture(const DrawContext& context, Point position, const SheetPicture& picture,
                      DrawOperation operation) {
    context.BlitImage(RectFromPoints(position, {picture.width, picture.height}), GetSheetPicture(picture), operation);
}

}  // namespace tessaral
