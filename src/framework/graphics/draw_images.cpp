/*
 * Moves images between buffers and the surface, converting planar, packed and 1-bit rows to and
 * from one byte per pixel. A Placement works out which part of an image is touched and pairs its
 * buffer rows with surface rows. DrawEncoded decodes such a row and combines it with the surface;
 * SaveEncoded goes the other way and encodes surface pixels into the buffer. The functions at the
 * end choose row format, operation and colours from the shared draw state and colour mode. Drawing
 * reports the touched area as dirty, while saving leaves the surface alone.
 */
#include "framework/graphics/draw_images.h"

#include <algorithm>
#include <cstring>

#include "framework/graphics/color_mode.h"
#include "framework/graphics/draw_state.h"
#include "framework/graphics/pixel_rows.h"
#include "framework/graphics/surface.h"
#include "framework/images/compressed_image.h"
#include "framework/images/image_forms.h"

namespace tessaral {
namespace {

// Set in a pixel value, this bit moves a colour from 0..7 to 8..15: colour 3 is pixel 0x13 and
// becomes 0x1B, colour 11.
constexpr std::uint8_t kUpperColorsBit = 8;

bool Is256Colors() { return GetColorMode() == ColorMode::k256Colors; }

/// An image laid on the surface: the part of it that is to be touched, and where its rows lie in its buffer.
class Placement {
public:
    /// Drawing is limited by the clip, saving by the surface alone.
    enum class Limit { kClip, kSurface };

    Placement(const Rect& place, int row_bytes, std::size_t buffer_size, Limit limit)
        : whole_(RectAtOrigin(place, GetDrawOrigin())), row_bytes_(row_bytes) {
        // This returns before an area is worked out, for saving as well as for drawing. It also
        // keeps an empty place, whose rows may have no bytes, away from the division below.
        if (whole_.IsEmpty() || GetClipRect().w == 0 || GetClipRect().h == 0) return;
        // The height shrinks to the whole rows that the buffer holds: 100 bytes at 16 a row leave
        // 6 rows, and the last 4 bytes are not used.
        whole_.h = static_cast<int>(std::min<std::size_t>(whole_.h, buffer_size / row_bytes_));
        area_ = limit == Limit::kClip ? VisiblePart(whole_) : IntersectRects(whole_, GetScreenRect());
    }

    const Rect& Area() const { return area_; }
    /// How many of the image's columns lie to the left of the area.
    int SkippedColumns() const { return area_.x - whole_.x; }

    /// Calls `visit(row of the buffer, row of the area)` from the top down.
    template <typename Span, typename Visit>
    void ForEachRow(Span buffer, Visit visit) const {
        for (int y = area_.y; y < area_.Bottom(); ++y) {
            // Buffer rows count from the top of the image even when that is cut off. For an image
            // placed at y = -3, surface row 0 takes buffer row 3.
            visit(buffer.subspan((y - whole_.y) * row_bytes_, row_bytes_), RowOfArea(area_, y));
        }
    }

private:
    Rect whole_;
    std::size_t row_bytes_;
    Rect area_;
};

/// Draws an image whose rows `decode(row, pixels)` turns into pixel values, and `combine(pixels, surface row)` applies.
template <typename Decode, typename Combine>
void DrawEncoded(const Rect& place, ByteSpan image, int row_bytes, Decode decode, Combine combine) {
    const Placement placement(place, row_bytes, image.size(), Placement::Limit::kClip);
    if (placement.Area().IsEmpty()) return;
    // Decoding starts at the left edge of the image, so the skipped columns need room too; columns
    // to the right of the area do not. An image 20 wide at x = -5, on a wider surface, needs 5 +
    // 15 pixels, and `visible` starts at the sixth.
    Bytes pixels(placement.SkippedColumns() + placement.Area().w);
    const ByteSpan visible = Slice(pixels, placement.SkippedColumns());
    placement.ForEachRow(image, [&](ByteSpan row, MutableByteSpan surface) {
        decode(row, MutableByteSpan(pixels));
        combine(visible, surface);
    });
    AddDirtyRect(placement.Area());
}

auto CombineWith(DrawOperation operation) {
    return [operation](ByteSpan pixels, MutableByteSpan surface) {
        CombineRow(operation, PixelSource::kImage, pixels, surface);
    };
}

void DrawChunky(const Rect& place, ByteSpan image, DrawOperation operation) {
    const Placement placement(place, place.w, image.size(), Placement::Limit::kClip);
    placement.ForEachRow(image, [&](ByteSpan row, MutableByteSpan surface) {
        // A byte is a pixel here, so the row needs no decoding and skipping bytes skips columns.
        CombineWith(operation)(row.subspan(placement.SkippedColumns()), surface);
    });
    AddDirtyRect(placement.Area());
}

void DrawPacked(const Rect& place, ByteSpan image, DrawOperation operation) {
    if (Is256Colors()) {
        DrawChunky(place, image, operation);
    } else {
        DrawEncoded(place, image, PackedRowBytes(place.w), UnpackNibbles, CombineWith(operation));
    }
}

/// Each row is decoded first, so that the pixels which lie off the surface survive its encoding.
template <typename Decode, typename Encode>
void SaveEncoded(const Rect& place, MutableByteSpan buffer, int row_bytes, Decode decode, Encode encode) {
    const Placement placement(place, row_bytes, buffer.size(), Placement::Limit::kSurface);
    if (placement.Area().IsEmpty()) return;
    // The buffer takes whole rows, so this holds the full width of the image, not just the part on
    // the surface.
    Bytes pixels(place.w);
    placement.ForEachRow(buffer, [&](MutableByteSpan row, ByteSpan surface) {
        // Where the surface supplies the whole row, its old contents do not matter and decoding is
        // left out. If just 10 of 16 pixels lie on the surface, the old 16 are decoded, 10 are
        // replaced and all 16 are encoded again.
        if (surface.size() < pixels.size()) decode(row, MutableByteSpan(pixels));
        CopyBytes(surface, MutableSlice(pixels, placement.SkippedColumns()));
        encode(pixels, row);
    });
}

auto PlanarDecoder(int planes) {
    return [planes](ByteSpan row, MutableByteSpan pixels) { PlanarToChunky(row, planes, pixels); };
}

/// What an overlay adds to each column of `area`.
Bytes OverlayRow(std::uint8_t overlay, const Rect& area) {
    Bytes row;
    for (int x = area.x; x < area.Right(); ++x) {
        // The bit follows the surface column, not the column of the image: an overlay of 0x80
        // marks x = 0, 8, 16 and so on, wherever the image lies.
        const bool is_set = (overlay >> (kPixelsPerGroup - 1 - x % kPixelsPerGroup) & 1) != 0;
        row.push_back(is_set ? kUpperColorsBit : 0);
    }
    return row;
}

}  // namespace

void DrawPlanarImage(const Rect& place, ByteSpan image, std::optional<std::uint8_t> overlay) {
    const DrawOperation operation = GetDrawInk().operation;
    if (Is256Colors() || !IsKnownOperation(operation)) return;
    const int planes = CurrentPlanes();
    const bool has_overlay = overlay && planes == kPlanesOf8Colors;
    // The row is built for the visible part, so its first element belongs to the first pixel that
    // `combine` receives.
    const Bytes columns =
        has_overlay ? OverlayRow(*overlay, VisiblePart(RectAtOrigin(place, GetDrawOrigin()))) : Bytes();
    const auto combine = [&](ByteSpan pixels, MutableByteSpan surface) {
        // The image has to go first, because the overlay changes the pixels that are then on the
        // surface.
        CombineWith(operation)(pixels, surface);
        if (!has_overlay) return;
        if (operation == DrawOperation::kTransparent) {
            MarkOpaquePixels(kUpperColorsBit, pixels, surface);
        } else {
            CombineWith(DrawOperation::kOr)(columns, surface);
        }
    };
    DrawEncoded(place, image, PlanarRowBytes(place.w, planes), PlanarDecoder(planes), combine);
}

void DrawPackedImage(const Rect& place, ByteSpan image) {
    if (IsKnownOperation(GetDrawInk().operation)) DrawPacked(place, image, GetDrawInk().operation);
}

void DrawMonoBitmap(const Rect& place, ByteSpan bits) {
    const Ink ink = ResolveInverse(GetTextInk());
    if (!IsKnownOperation(ink.operation)) return;
    const auto expand_to = [](std::uint8_t on, std::uint8_t off) {
        return [=](ByteSpan row, MutableByteSpan pixels) { ExpandMonoBits(row, on, off, pixels); };
    };
    if (ink.operation != DrawOperation::kTransparent) {
        DrawEncoded(place, bits, MonoRowBytes(place.w), expand_to(ink.foreground, ink.background),
                    CombineWith(ink.operation));
        return;
    }
    // The bits decide what is transparent, not the colours: text may well be of colour 0.
    const auto paint = [&ink](ByteSpan stencil, MutableByteSpan surface) {
        PaintRow(ink.foreground, stencil, surface);
    };
    // The rows become a stencil of 1 and 0 here, not pixel values; `paint` brings in the
    // foreground colour.
    DrawEncoded(place, bits, MonoRowBytes(place.w), expand_to(1, 0), paint);
}

void DrawCompressedImage(const Rect& place, ByteSpan stream) {
    // The decoded picture is a temporary that lives until DrawChunky returns. If it holds fewer
    // lines than the place is high, Placement cuts the height to match. The operation is always a
    // copy, whatever the draw ink says.
    DrawChunky(place, DecodeImage16Lines(place.Size(), stream), DrawOperation::kCopy);
}

void SaveRectPlanar(const Rect& place, MutableByteSpan buffer) {
    if (Is256Colors()) return;
    const int planes = CurrentPlanes();
    SaveEncoded(place, buffer, PlanarRowBytes(place.w, planes), PlanarDecoder(planes),
                [planes](ByteSpan pixels, MutableByteSpan row) { ChunkyToPlanar(pixels, planes, row); });
}

void SaveRectPacked(const Rect& place, MutableByteSpan buffer) {
    if (Is256Colors()) {
        // In this mode the buffer already has one byte per pixel, so decoding and encoding are
        // both plain copies.
        SaveEncoded(place, buffer, place.w, CopyBytes, CopyBytes);
    } else {
        SaveEncoded(place, buffer, PackedRowBytes(place.w), UnpackNibbles, PackNibbles);
    }
}

void SwapScreenRect(const Rect& place, MutableByteSpan image) {
    if (place.IsEmpty()) return;
    const std::size_t row_bytes = Is256Colors() ? place.w : PackedRowBytes(place.w);
    const ByteSpan used = Slice(image, 0, row_bytes * place.h);
    // The save below overwrites `image`, so its pixels are set aside first. The save must also
    // come before the drawing, which replaces the very pixels that are to be kept.
    const Bytes incoming(used.begin(), used.end());
    SaveRectPacked(place, image);
    DrawPacked(place, incoming, DrawOperation::kCopy);
}

void CopySurfaceRect(const Rect& source, Point destination) {
    const Point shift = destination - source.Position();
    const Rect readable = IntersectRects(RectAtOrigin(source, GetDrawOrigin()), GetScreenRect());
    const Rect to = VisiblePart(RectAtOrigin(readable, shift));
    // The source is derived back from the clipped target, so both blocks have the same size. If
    // columns 0 to 9 move right by 5 and the clip ends before column 12, the target is columns 5
    // to 11 and the source 0 to 6.
    const Rect from = RectAtOrigin(to, -shift);
    for (int done = 0; done < to.h; ++done) {
        // Moving down starts at the bottom, so that no row is overwritten before it has been read.
        const int row = shift.y > 0 ? to.h - 1 - done : done;
        // The order of rows deals with overlap between rows; memmove deals with overlap inside one
        // row, as when a block moves sideways.
        std::memmove(RowOfArea(to, to.y + row).data(), RowOfArea(from, from.y + row).data(), to.w);
    }
    AddDirtyRect(to);
}

}  // namespace tessaral
