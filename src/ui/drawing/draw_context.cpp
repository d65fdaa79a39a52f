/*
 * Carries out drawing in a rectangle of the surface by setting up the framework's shared drawing
 * state and then calling its primitives. That state belongs to no single context, so drawing calls
 * go through Select first and set their own colours after it. Text also carries the pen into the
 * framework's cursor and back. The window art is built from the same calls: textures from one-bit
 * tiles, borders from pattern fills with corner images on top.
 */
#include "ui/drawing/draw_context.h"

#include <algorithm>

#include "core/records/game_state.h"
#include "framework/graphics/color_mode.h"
#include "framework/graphics/draw_images.h"
#include "framework/images/image_forms.h"
#include "framework/input/message_pump.h"
#include "ui/art/button_sheet.h"
#include "ui/drawing/button_graphics.h"
#include "ui/drawing/context_text_port.h"

namespace tessaral {
namespace {

constexpr std::size_t kPictureHeaderBytes = 48;
constexpr SheetPicture kTextures = kButtonSheet["texture"];

}  // namespace

void DrawContext::SetClip(const Rect& clip) {
    clip_ = clip;
    pen_ = {};
}

DrawContext DrawContext::Within(const Rect& part) const {
    DrawContext inner = *this;
    // `part` is relative to this context but a clip is in surface coordinates, so it is moved by
    // the corner: a part at {8, 8} of a context at {100, 50} starts at {108, 58}.
    inner.SetClip(RectAtOrigin(part, clip_.Position()));
    return inner;
}

// Another context may have drawn since the last call, so the origin and clip are set anew each
// time and not remembered.
void DrawContext::Select() const {
    PumpMessage();
    SetDrawOrigin(clip_.Position());
    SetClipRect(clip_);
}

void DrawContext::SetTextColours(int foreground, int background) {
    text_.foreground = foreground;
    text_.background = background;
}

void DrawContext::SetWindowTextDefaults() {
    text_ = {colour::kWhite, colour::kBlack, DrawOperation::kTransparent};
    line_spacing_ = kDefaultLineHeight;
}

TextPort& DrawContext::GetPort() { return GetContextTextPort(); }

void DrawContext::DrawTextAt(Point position, std::string_view text) {
    pen_ = position;
    DrawTextAtPen(text);
}

void DrawContext::DrawTextThrough(TextPort& port, std::string_view text) {
    Select();
    SetTextPosition(pen_);
    SetTextColors(text_);
    SetTextLineHeight(line_spacing_);
    PrintChars(text, port);
    // Reads back where the framework's cursor stopped, so the next DrawTextAtPen goes on from
    // there. Room that the port gave back for escapes is already taken off.
    pen_ = GetTextCursorRef();
}

void DrawContext::FillRectMode(const Rect& rect, BoxType type, int colour, DrawOperation operation) const {
    Select();
    // Comes after Select, so that even an empty rectangle leaves the origin and clip set to this
    // context.
    if (rect.IsEmpty()) return;
    // The scoped mode is made in either case; for operations other than kXor it just sets the mode
    // that is already on.
    const ScopedColorMode mode(operation == DrawOperation::kXor ? ColorMode::k256Colors : GetColorMode());
    SetDrawColors(operation, colour, text_.background);
    DrawBox(RectToCorners(rect), type);
}

void DrawContext::FillRect(const Rect& rect, int colour, DrawOperation operation) const {
    FillRectMode(rect, BoxType::kFilled, colour, operation);
}

void DrawContext::OutlineRect(const Rect& rect, int colour, DrawOperation operation) const {
    FillRectMode(rect, BoxType::kOutline, colour, operation);
}

void DrawContext::Clear(int colour) {
    FillRect(Bounds(), colour);
    pen_ = {};
}

void DrawContext::DrawLine(Point from, Point to, int colour, DrawOperation operation, std::uint8_t dashes) const {
    Select();
    SetDrawColors(operation, colour, text_.background);
    // The line takes a 16-bit pattern, so the 8 bits are repeated: 0xF0 becomes 0xF0F0.
    tessaral::DrawLine(from, to, static_cast<std::uint16_t>(dashes << 8 | dashes));
}

void DrawContext::FillPatternRect(const Rect& rect, ByteSpan pattern) const {
    const int rows = static_cast<int>(pattern.size()) / kPlanesOf16Colors;
    if (rows == 0) return;
    // The surface counts a pattern's rows from its own top, so they are rotated to start at the rectangle's.
    const int phase = ((clip_.y + rect.y) % rows + rows) % rows;
    Bytes rotated(pattern.size());
    // The last `phase` rows move to the front, which puts the pattern's row 0 at index `phase`.
    // With 8 rows and a phase of 5, rows 3 to 7 come first and row 0 lands at index 5, the one the
    // surface uses at y 13.
    std::rotate_copy(pattern.begin(), pattern.end() - phase * kPlanesOf16Colors, pattern.end(), rotated.begin());
    SetPortFillPattern(rotated, rows);
    FillRectMode(rect, BoxType::kPatternFilled, colour::kBlack);
}

void DrawContext::BlitImage(const Rect& place, ByteSpan image, DrawOperation operation) const {
    Select();
    SetDrawColors(operation, colour::kBlack);
    DrawPlanarImage(place, image);
}

void DrawContext::BlitImage8(const Rect& place, ByteSpan image, DrawOperation operation, ColourHalf half) const {
    Select();
    const ScopedColorMode mode(ColorMode::k8Colors);
    const ScreenUpdateBatch batch;
    SetDrawColors(operation, colour::kBlack);
    DrawPlanarImage(place, image, half == ColourHalf::kUpper ? std::optional(kUpperColorsOverlay) : std::nullopt);
}

void DrawContext::BlitImage256(const Rect& place, ByteSpan image, DrawOperation operation) const {
    Select();
    const ScopedColorMode mode(ColorMode::k256Colors);
    SetDrawColors(operation, colour::kBlack);
    DrawPackedImage(place, image);
}

void DrawContext::DrawMonoImage(const Rect& place, ByteSpan bits, int colour, DrawOperation operation) const {
    Select();
    SetTextColorsRaw(operation, colour, text_.background);
    DrawMonoBitmap(place, bits);
}

void DrawContext::BlitHeaderedPicture(const Rect& place, ByteSpan picture) const {
    Select();
    SetDrawColors(DrawOperation::kCopy, colour::kBlack);
    DrawCompressedImage(place, Slice(picture, kPictureHeaderBytes));
}

Bytes DrawContext::CaptureScreenRect(const Rect& rect) const {
    Select();
    Bytes image(PlanarImageBytes(rect.Size()));
    SaveRectPlanar(rect, image);
    return image;
}

Bytes DrawContext::CaptureScreenRect256(const Rect& rect) const {
    Select();
    const ScopedColorMode mode(ColorMode::k256Colors);
    // One byte a pixel. The test keeps a negative side from turning into a huge size.
    Bytes image(rect.IsEmpty() ? 0 : rect.w * rect.h);
    SaveRectPacked(rect, image);
    return image;
}

void DrawContext::CopyScreenRect(const Rect& source, Point destination) const {
    Select();
    CopySurfaceRect(source, destination);
}

void DrawContext::FillTiledBackground(const Rect& rect, const WindowTexture& texture) const {
    // Clamped because the number picks a picture from the sheet; a tile outside the range gives
    // the nearest one.
    const int number = std::clamp(texture.tile.value_or(ToNumber(GetSeason())), 0, kTextures.count - 1);
    const ByteSpan tile = GetSheetPicture(kTextures.At(number));
    const ScreenUpdateBatch batch;
    Select();
    // Only the clip shrinks to the rectangle; the origin stays at the context's corner. The loops
    // can therefore lay tiles over the whole context from 0, and a patch gets the same part of the
    // weave as a full fill would.
    SetClipRect(IntersectRects(RectAtOrigin(rect, clip_.Position()), clip_));
    SetTextColorsRaw(DrawOperation::kCopy, texture.foreground, texture.background);
    for (int y = 0; y < clip_.h; y += kTextures.height) {
        for (int x = 0; x < clip_.w; x += kTextures.width) {
            DrawMonoBitmap({x, y, kTextures.width, kTextures.height}, tile);
        }
    }
    // Put back to the context's own clip, or framework primitives called next would still be cut
    // to the patch.
    SetClipRect(clip_);
}

void DrawContext::DrawFrameBorder(const Rect& rect, FrameStyle style) const {
    const FrameArt& art = GetFrameArt(style);
    const int right = rect.Right() - kFrameBreadth;
    const int bottom = rect.Bottom() - kFrameBreadth;
    const ScreenUpdateBatch batch;
    // The order matters where the pieces cross: the sides run the full height, the top and bottom
    // strips cover their ends, and the corner images go over both.
    for (const int x : {rect.x, right}) FillPatternRect({x, rect.y, kFrameBreadth, rect.h}, art.side);
    FillPatternRect({rect.x, rect.y, rect.w, kFrameBreadth}, art.top);
    FillPatternRect({rect.x, bottom, rect.w, kFrameBreadth}, art.bottom);
    for (const int x : {rect.x, right}) {
        BlitImage({x, rect.y, kFrameBreadth, kFrameBreadth}, art.top_corner);
        BlitImage({x, bottom, kFrameBreadth, kFrameBreadth}, art.bottom_corner);
    }
}

void DrawContext::DrawWindowFrame(const Rect& rect, FrameStyle style, const WindowTexture& texture) const {
    const ScreenUpdateBatch batch;
    FillTiledBackground(rect, texture);
    DrawFrameBorder(rect, style);
}

}  // namespace tessaral
