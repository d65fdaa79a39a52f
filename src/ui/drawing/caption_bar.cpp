/*
 * Repaints patches of window texture, with or without text. The context comes by value, so the
 * caller's pen does not move.
 */
#include "ui/drawing/caption_bar.h"

#include "ui/screen/screen_layout.h"

namespace tessaral {

void DrawCaptionBar(DrawContext context, Point position, int width, std::string_view text) {
    const ScreenUpdateBatch batch;
    context.FillTiledBackground(RectFromPoints(position, {width, kGlyphHeight}));
    context.DrawTextAt(position, text);
}

void PaintMainViewBackground() { GetMainContext().FillTiledBackground(GetGameArea()); }

}  // namespace tessaral
