// Flicker-free animation over a fixed 16-colour background. A frame is all that is drawn between two flushes; it is
// composed in memory, and only the 8 x 8 cells that it or the frame before touched are copied to the screen.
#pragma once

#include <string_view>
#include <vector>

#include "framework/images/planar_blit.h"
#include "framework/timing/clock.h"
#include "ui/drawing/draw_context.h"

namespace tessaral {

class OffscreenCanvas : private TextPort {
public:
    /// `area` is on the surface; its x is rounded down and its width up to a multiple of 8. `background` is a planar
    /// image of that size, and the first flush shows all of it.
    OffscreenCanvas(const Rect& area, ByteSpan background);
    /// Takes what the screen shows there as the background.
    explicit OffscreenCanvas(const Rect& area);

    /// Holds the pen, colour and line spacing of the canvas's text, which is always transparent.
    DrawContext& Context() { return context_; }

    /// Flushes come at least interval / 4 + 1 ticks apart; with 0, as fast as they are made.
    void SetFrameInterval(int interval) { interval_ = interval; }

    /// The x of images and text is rounded toward zero to a multiple of 8.
    void DrawImage(const Rect& place, ByteSpan image, BlitMode mode = BlitMode::kTransparent);
    template <typename... Arguments>
    void Print(std::string_view format, const Arguments&... arguments) {
        context_.DrawTextThrough(*this, Format(format, arguments...));
    }
    /// Has the next flush copy this part whether or not it was drawn on. False when it lies off the canvas.
    bool MarkDirty(const Rect& rect);

    /// Waits for the frame interval, then shows the frame.
    void Flush();
    void FlushNow();

private:
    struct Cell {
        bool in_this_frame = false;
        bool in_last_frame = false;
    };

    void DrawGlyph(Point position, int code) override;
    void EraseLastFrame();
    std::vector<Rect> RunsOfTouchedCells() const;
    Bytes CutOut(ByteSpan bitmap, const Rect& rect) const;
    Point Size() const { return context_.Clip().Size(); }

    DrawContext context_;
    Point cell_counts_;
    std::vector<Cell> cells_;
    Bytes background_;
    Bytes frame_;
    bool last_frame_erased_ = true;
    int interval_ = 0;
    Ticks last_flush_ = 0;
};

}  // namespace tessaral
