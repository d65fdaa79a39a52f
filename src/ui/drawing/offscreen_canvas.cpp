/*
 * Composes animation frames in memory and sends only changed 8-pixel cells to the screen. The
 * first drawing call after a flush restores the background under the previous frame, then each
 * call marks the cells it touches. A flush copies the cells of both frames, since those left by
 * the old picture must be shown again too, and then makes this frame the last one.
 */
#include "ui/drawing/offscreen_canvas.h"

#include "framework/images/image_forms.h"

namespace tessaral {
namespace {

constexpr int kCellSize = 8;
constexpr int kIntervalUnitsPerTick = 4;

constexpr int CellsFor(int pixels) { return (pixels + kCellSize - 1) / kCellSize; }

constexpr Rect InWholeColumns(const Rect& area) {
    return {area.x / kCellSize * kCellSize, area.y, CellsFor(area.w) * kCellSize, area.h};
}

}  // namespace

OffscreenCanvas::OffscreenCanvas(const Rect& area, ByteSpan background)
    : context_(InWholeColumns(area)),
      cell_counts_{CellsFor(area.w), CellsFor(area.h)},
      cells_(cell_counts_.x * cell_counts_.y, Cell{.in_this_frame = true}),
      background_(PlanarImageBytes(Size())) {
    CopyBytes(background, background_);
    frame_ = background_;
}

OffscreenCanvas::OffscreenCanvas(const Rect& area)
    : OffscreenCanvas(area, DrawContext(GetScreenRect()).CaptureScreenRect(InWholeColumns(area))) {
    // The background was taken from the screen and is already there, so no cell needs sending yet.
    cells_.assign(cells_.size(), Cell{});
}

void OffscreenCanvas::DrawImage(const Rect& place, ByteSpan image, BlitMode mode) {
    if (MarkDirty(place)) BlitPlanarClipped({frame_, Size()}, place, image, mode);
}

void OffscreenCanvas::DrawGlyph(Point position, int code) {
    const Glyph glyph = LoadGlyph(code);
    const Rect place = RectFromPoints(position, {glyph.width, kGlyphHeight});
    if (!MarkDirty(place)) return;
    DrawMonoToPlanesClipped({frame_, Size()}, place, glyph.cell, MonoOperation::kPaint, GetTextColors().foreground);
}

bool OffscreenCanvas::MarkDirty(const Rect& rect) {
    // Must precede the caller's drawing, which it would otherwise wipe. It runs even for a
    // rectangle wholly outside the canvas.
    EraseLastFrame();
    const Rect inside = IntersectRects(rect, context_.Bounds());
    if (inside.IsEmpty()) return false;
    // The start rounds down and the end up: x 6 to 10 marks columns 0 and 1.
    for (int row = inside.y / kCellSize; row < CellsFor(inside.Bottom()); ++row) {
        for (int column = inside.x / kCellSize; column < CellsFor(inside.Right()); ++column) {
            cells_[row * cell_counts_.x + column].in_this_frame = true;
        }
    }
    return true;
}

void OffscreenCanvas::EraseLastFrame() {
    if (last_frame_erased_) return;
    last_frame_erased_ = true;
    for (const Rect& run : RunsOfTouchedCells()) {
        BlitPlanarClipped({frame_, Size()}, run, CutOut(background_, run), BlitMode::kOpaque);
    }
}

std::vector<Rect> OffscreenCanvas::RunsOfTouchedCells() const {
    std::vector<Rect> runs;
    for (int row = 0; row < cell_counts_.y; ++row) {
        bool in_run = false;
        for (int column = 0; column < cell_counts_.x; ++column) {
            const Cell& cell = cells_[row * cell_counts_.x + column];
            const bool touched = cell.in_this_frame || cell.in_last_frame;
            // Touched neighbours in a row join into one rectangle: columns 2 to 4 give x 16 and
            // width 24.
            if (touched && !in_run) runs.push_back({column * kCellSize, row * kCellSize, 0, kCellSize});
            if (touched) runs.back().w += kCellSize;
            in_run = touched;
        }
    }
    return runs;
}

Bytes OffscreenCanvas::CutOut(ByteSpan bitmap, const Rect& rect) const {
    Bytes image(PlanarImageBytes(rect.Size()));
    CopyPlanarRectBack(bitmap, Size(), rect, image);
    return image;
}

void OffscreenCanvas::Flush() {
    // Counted from the last flush, so time spent drawing is part of the wait: an interval of 10
    // means 10 / 4 + 1 = 3 ticks.
    if (interval_ != 0) WaitUntilTick(last_flush_ + interval_ / kIntervalUnitsPerTick + 1);
    FlushNow();
}

void OffscreenCanvas::FlushNow() {
    // Does its work here only when nothing was drawn since the last flush; the old picture then
    // disappears.
    EraseLastFrame();
    {
        const SavedDrawState saved;
        const ScreenUpdateBatch batch;
        for (const Rect& run : RunsOfTouchedCells()) context_.BlitImage(run, CutOut(frame_, run));
    }
    // Drops the older mark, so a cell that is no longer drawn in is sent once more and then left
    // alone.
    for (Cell& cell : cells_) cell = {.in_last_frame = cell.in_this_frame};
    last_frame_erased_ = false;
    last_flush_ = GetTicks();
}

}  // namespace tessaral
