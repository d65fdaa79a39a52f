// A rectangle of the surface with a pen and text colours. All drawing of the interface goes through one.
//
// Positions are relative to the rectangle's corner and drawing is clipped to it. A context is a plain value: copy it to
// draw in other colours or in a part of it. Every call keeps the window alive, and leaves the surface's origin and clip
// set to the context. To show many calls at once, hold a `ScreenUpdateBatch`.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/base/bytes.h"
#include "framework/base/geometry.h"
#include "framework/graphics/draw_shapes.h"
#include "framework/graphics/draw_state.h"
#include "framework/graphics/surface.h"
#include "framework/text/text_renderer.h"
#include "ui/art/frame_art.h"
#include "ui/drawing/colours.h"

namespace tessaral {

/// Which half of the 16 colours an 8-colour image is shown in.
enum class ColourHalf { kUpper, kLower };

/// The two-colour weave behind a window's content.
struct WindowTexture {
    int foreground = colour::kBlue;
    int background = colour::kNavy;
    /// One of the four tiles; none for the current season's.
    std::optional<int> tile;
};

class DrawContext {
public:
    DrawContext() = default;
    explicit DrawContext(const Rect& clip) : clip_(clip) {}

    // The rectangle.

    /// In surface coordinates. Takes the pen back to the corner.
    void SetClip(const Rect& clip);
    const Rect& Clip() const { return clip_; }
    /// The whole context in its own coordinates.
    Rect Bounds() const { return RectFromPoints({}, clip_.Size()); }
    /// A context with the same colours for `part` of this one.
    DrawContext Within(const Rect& part) const;
    /// Makes this the origin and clip of the framework's own primitives.
    void Select() const;

    // Text. It is Big5 and may hold escapes; a new line returns to the x at which the call began.

    void SetPen(Point pen) { pen_ = pen; }
    /// After printing, where the text ended.
    Point Pen() const { return pen_; }
    void SetTextColour(int foreground) { text_.foreground = foreground; }
    void SetTextColours(int foreground, int background);
    /// `kCopy` fills each glyph's cell with the background colour; `kTransparent` does not.
    void SetTextStyle(DrawOperation style) { text_.operation = style; }
    void SetLineSpacing(int pixels) { line_spacing_ = pixels; }
    /// White, transparent, 20 pixels a line.
    void SetWindowTextDefaults();

    /// The text as it stands.
    void DrawTextAt(Point position, std::string_view text);
    void DrawTextAtPen(std::string_view text) { DrawTextThrough(GetPort(), text); }
    /// The same through another port, such as a canvas's.
    void DrawTextThrough(TextPort& port, std::string_view text);

    /// With a format (framework/text/format.h).
    template <typename... Arguments>
    void PrintAt(Point position, std::string_view format, const Arguments&... arguments) {
        DrawTextAt(position, Format(format, arguments...));
    }
    template <typename... Arguments>
    void PrintAtPen(std::string_view format, const Arguments&... arguments) {
        DrawTextAtPen(Format(format, arguments...));
    }

    // Rectangles and lines.

    /// With `kXor` the colour is a raw pixel value, so that drawing twice restores any picture.
    void FillRectMode(const Rect& rect, BoxType type, int colour, DrawOperation operation = DrawOperation::kCopy) const;
    void FillRect(const Rect& rect, int colour, DrawOperation operation = DrawOperation::kCopy) const;
    void OutlineRect(const Rect& rect, int colour, DrawOperation operation = DrawOperation::kCopy) const;
    /// Both take the pen back to the corner.
    void Clear(int colour);
    void ClearToBackground() { Clear(text_.background); }
    /// Both ends are drawn. Clear bits of the 8-pixel dash pattern take the background colour.
    void DrawLine(Point from, Point to, int colour, DrawOperation operation = DrawOperation::kCopy,
                  std::uint8_t dashes = 0xFF) const;
    /// `pattern` is a planar image 8 pixels wide and at most 16 high; it starts at the rectangle's corner.
    void FillPatternRect(const Rect& rect, ByteSpan pattern) const;

    // Images (framework/images/image_forms.h). `kTransparent` leaves colour 0 out.

    /// Four planes.
    void BlitImage(const Rect& place, ByteSpan image, DrawOperation operation = DrawOperation::kCopy) const;
    /// Three planes.
    void BlitImage8(const Rect& place, ByteSpan image, DrawOperation operation = DrawOperation::kCopy,
                    ColourHalf half = ColourHalf::kUpper) const;
    /// One pixel value a byte.
    void BlitImage256(const Rect& place, ByteSpan image, DrawOperation operation = DrawOperation::kCopy) const;
    /// One bit a pixel; with `kCopy` the clear bits take the background colour.
    void DrawMonoImage(const Rect& place, ByteSpan bits, int colour,
                       DrawOperation operation = DrawOperation::kTransparent) const;
    /// A compressed picture behind its palette of 48 bytes.
    void BlitHeaderedPicture(const Rect& place, ByteSpan picture) const;

    /// What the screen shows, in the forms of `BlitImage` and `BlitImage256`. See also `SavedPixels`.
    Bytes CaptureScreenRect(const Rect& rect) const;
    Bytes CaptureScreenRect256(const Rect& rect) const;
    /// The two places may overlap.
    void CopyScreenRect(const Rect& source, Point destination) const;

    // Window art.

    /// The texture is aligned to the context, so a patch joins what is around it.
    void FillTiledBackground(const Rect& rect, const WindowTexture& texture = {}) const;
    /// Along the inside of the rectangle's edge.
    void DrawFrameBorder(const Rect& rect, FrameStyle style) const;
    /// The texture, then the border.
    void DrawWindowFrame(const Rect& rect, FrameStyle style = FrameStyle::kStandard,
                         const WindowTexture& texture = {}) const;

private:
    static TextPort& GetPort();

    Rect clip_{0, 0, 640, 480};
    Point pen_;
    TextColors text_{colour::kWhite, colour::kBlack, DrawOperation::kCopy};
    int line_spacing_ = kDefaultLineHeight;
};

}  // namespace tessaral
