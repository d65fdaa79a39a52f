/*
 * Draws lines, outlines and fills on the surface with the shared draw ink. DrawLine and DrawBox
 * turn their points into a rectangle on the surface, clip it, and stop when nothing is visible or
 * the operation is unknown. LinePen then draws straight spans or sloped lines, while FillSolid and
 * FillWithPattern go row by row. SetPortFillPattern decodes a pattern into shared state, from
 * which later pattern fills take their rows. The area drawn is reported as dirty.
 */
#include "framework/graphics/draw_shapes.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "framework/base/run_state.h"
#include "framework/graphics/color_mode.h"
#include "framework/graphics/draw_state.h"
#include "framework/graphics/pixel_rows.h"
#include "framework/graphics/surface.h"
#include "framework/images/image_forms.h"

namespace tessaral {
namespace {

constexpr int kLineSteps = 16;
constexpr int kMostPatternRows = 16;

struct FillPattern {
    std::array<std::array<std::uint8_t, kPixelsPerGroup>, kMostPatternRows> rows{};
    int rows_in_use = 1;
};

RunState<FillPattern> fill_pattern;

/// `unit` over and over, for at least `width` pixels.
Bytes Repeat(ByteSpan unit, int width) {
    Bytes row;
    // The last unit may run past the width, hence the extra room: 20 pixels from a unit of 16 give
    // 32. The unit must not be empty, or the loop would never end.
    row.reserve(width + unit.size());
    while (std::ssize(row) < width) row.insert(row.end(), unit.begin(), unit.end());
    return row;
}

/// Draws the pixels of lines, in surface coordinates.
class LinePen {
public:
    explicit LinePen(std::uint16_t pattern) : ink_(ResolveInverse(GetDrawInk())) {
        const std::uint8_t off = ink_.operation == DrawOperation::kTransparent ? 0 : ink_.background;
        for (int step = 0; step < kLineSteps; ++step) {
            // The highest bit is the first step, so the pattern 0x8000 gives the foreground to
            // step 0 and the off colour to the 15 after it.
            colors_[step] = (pattern >> (kLineSteps - 1 - step) & 1) != 0 ? ink_.foreground : off;
        }
    }

    /// A visible rectangle one pixel high or wide. The pattern starts at its first pixel.
    void DrawSpan(const Rect& span) const {
        if (span.h == 1) {
            CombineRow(ink_.operation, PixelSource::kShape, Repeat(colors_, span.w), RowOfArea(span, span.y));
        } else {
            for (int step = 0; step < span.h; ++step) Plot({span.x, span.y + step}, step);
        }
        AddDirtyRect(span);
    }

    /// Bresenham's algorithm over the whole line, so that clipping does not alter its slope.
    void DrawSloped(Point from, Point to, const Rect& visible) const {
        const bool along_x = std::abs(to.x - from.x) > std::abs(to.y - from.y);
        // Pointers to members let one loop serve flat and steep lines: the major axis moves by one
        // at each step, the minor one when the error demands it. A line at exactly 45 degrees
        // counts as steep.
        int Point::*const major = along_x ? &Point::x : &Point::y;
        int Point::*const minor = along_x ? &Point::y : &Point::x;
        // After the swap the loop can simply count upwards. The pattern therefore starts at the
        // end with the smaller major coordinate, whichever end the caller named first.
        if (from.*major > to.*major) std::swap(from, to);
        const int length = to.*major - from.*major;
        const int rise = std::abs(to.*minor - from.*minor);
        const int direction = to.*minor > from.*minor ? 1 : -1;

        Point at = from;
        // From (0,0) to (4,2) the length is 4, the rise 2 and the error starts at 2. It falls
        // below 0 after steps 1 and 3, which gives the points (0,0), (1,0), (2,1), (3,1) and
        // (4,2).
        int error = length / 2;
        for (int step = 0; step <= length; ++step, ++(at.*major)) {
            // Hidden pixels are skipped but still advance the error and the pattern.
            if (RectContainsPoint(at, visible)) Plot(at, step);
            error -= rise;
            if (error < 0) {
                at.*minor += direction;
                error += length;
            }
        }
        AddDirtyRect(visible);
    }

private:
    void Plot(Point at, int step) const {
        CombineRow(ink_.operation, PixelSource::kShape, ByteSpan(colors_).subspan(step % kLineSteps),
                   SurfaceRow(at.y).subspan(at.x, 1));
    }

    Ink ink_;
    std::array<std::uint8_t, kLineSteps> colors_{};
};

void FillSolid(const Rect& area) {
    const Ink ink = ResolveInverse(GetDrawInk());
    // A solid fill has no gaps to leave open, so the transparent operation is replaced by a copy.
    const DrawOperation operation = ink.operation == DrawOperation::kTransparent ? DrawOperation::kCopy : ink.operation;
    const Bytes row(area.w, ink.foreground);
    for (int y = area.y; y < area.Bottom(); ++y) CombineRow(operation, PixelSource::kShape, row, RowOfArea(area, y));
    AddDirtyRect(area);
}

void FillWithPattern(const Rect& area) {
    const int period = fill_pattern->rows_in_use;
    const DrawOperation operation = GetDrawInk().operation;
    for (int first = area.y; first < std::min(area.y + period, area.Bottom()); ++first) {
        const Bytes row = Repeat(fill_pattern->rows[first % period], area.w);
        for (int y = first; y < area.Bottom(); y += period) {
            CombineRow(operation, PixelSource::kShape, row, RowOfArea(area, y));
        }
    }
    AddDirtyRect(area);
}

void DrawOutline(const Rect& box, const Rect& visible) {
    const ScreenUpdateBatch batch;
    const LinePen pen(kSolidLine);
    // A side is drawn only where clipping left it in place. If a box starts at x = 4 and the clip
    // at x = 10, the left side is left out instead of appearing at 10.
    if (visible.y == box.y) pen.DrawSpan({visible.x, box.y, visible.w, 1});
    if (visible.x == box.x) pen.DrawSpan({box.x, visible.y, 1, visible.h});
    if (visible.Bottom() == box.Bottom()) pen.DrawSpan({visible.x, box.Bottom() - 1, visible.w, 1});
    if (visible.Right() == box.Right()) pen.DrawSpan({box.Right() - 1, visible.y, 1, visible.h});
}

/// The rectangle on the surface that two points of the drawing span.
Rect BoundsOnSurface(Point p, Point q) { return RectAtOrigin(CornersToRect(CornersFromPoints(p, q)), GetDrawOrigin()); }

}  // namespace

void DrawLine(Point from, Point to, std::uint16_t pattern) {
    const Rect visible = VisiblePart(BoundsOnSurface(from, to));
    if (visible.IsEmpty() || !IsKnownOperation(GetDrawInk().operation)) return;
    const LinePen pen(pattern);
    // For a level or upright line the bounding rectangle is the line itself, one pixel thick, so
    // its visible part can be drawn as a span.
    if (from.x == to.x || from.y == to.y) {
        pen.DrawSpan(visible);
    } else {
        pen.DrawSloped(from + GetDrawOrigin(), to + GetDrawOrigin(), visible);
    }
}

void DrawBox(const CornerRect& corners, BoxType type) {
    const Rect box = BoundsOnSurface({corners.x0, corners.y0}, {corners.x1, corners.y1});
    const Rect visible = VisiblePart(box);
    if (visible.IsEmpty() || !IsKnownOperation(GetDrawInk().operation)) return;
    switch (type) {
        case BoxType::kFilled: FillSolid(visible); break;
        case BoxType::kOutline: DrawOutline(box, visible); break;
        case BoxType::kPatternFilled: FillWithPattern(visible); break;
    }
}

void SetPortFillPattern(ByteSpan image, int rows) {
    const int planes = CurrentPlanes();
    // FillWithPattern divides by this number and steps by it, so it must be at least 1; the upper
    // bound is the room in `rows`.
    fill_pattern->rows_in_use = std::clamp(rows, 1, kMostPatternRows);
    for (int row = 0; row < fill_pattern->rows_in_use; ++row) {
        // Starting from colour 0 clears what an earlier pattern left in the row.
        fill_pattern->rows[row].fill(kFirstColorPixel);
        // A pattern row takes one byte from each plane, so with four planes row 2 starts at byte
        // 8.
        PlanarToChunky(Slice(image, static_cast<std::size_t>(row) * planes), planes, fill_pattern->rows[row]);
    }
}

}  // namespace tessaral
