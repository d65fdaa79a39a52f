// The resident pictures of the interface, whose names are in art/button_sheet.h.
//
//     DrawSheetPicture(context, {8, 8}, kButtonSheet["prestige"], DrawOperation::kTransparent);
#pragma once

#include "ui/art/sheet_layout.h"
#include "ui/drawing/draw_context.h"

namespace tessaral {

/// Reads BTNGRP.JX and GRAPH.JX. Once is enough, since nothing overwrites them; until then the pictures are blank.
void LoadButtonGraphics();

/// The bytes of a picture of `kButtonSheet`. They stay in place for the whole run.
ByteSpan GetSheetPicture(const SheetPicture& picture);

/// For the 16-colour pictures of `kButtonSheet`.
void DrawSheetPicture(const DrawContext& context, Point position, const SheetPicture& picture,
                      DrawOperation operation = DrawOperation::kCopy);

}  // namespace tessaral
