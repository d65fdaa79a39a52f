/*
 * Draws captioned boxes for text buttons and list rows alike: first the filled face with its
 * outline and edge, then the caption over it. Pressed colours fall back to the normal ones where
 * the look gives none. `FillFace` and `DrawButtonLikeBox` also serve other widgets, such as the
 * track and thumb of a scroll bar.
 */
#include "ui/widgets/text_buttons.h"

#include "ui/drawing/context_text_port.h"

namespace tessaral {
namespace {

constexpr int kDitherRows = 2;

void DrawCaption(const Rect& rect, std::string_view text, int colour, bool pressed, bool greyed) {
    const Point size{static_cast<int>(text.size()) * kNarrowGlyphWidth, kGlyphHeight};
    // A caption that does not fit is left out whole rather than cut, before any text state is
    // changed.
    if (text.empty() || size.x > rect.w) return;
    // Half the spare room goes on each side; a pressed caption moves one pixel right and down with
    // its face.
    SetTextPosition(rect.Position() + (rect.Size() - size) / 2 + (pressed ? Point{1, 1} : Point{}));
    SetTextColors({.foreground = colour, .operation = DrawOperation::kTransparent});
    TextPort& port = GetContextTextPort();
    if (greyed) PrintChars(kHalftoneOn, port);
    PrintChars(text, port);
    // Halftoning is a mode of the port and would otherwise carry over to text printed later.
    if (greyed) PrintChars(kHalftoneOff, port);
}

void DrawCaptionedBox(const Rect& rect, std::string_view text, const ButtonLook& look, bool pressed, bool greyed) {
    DrawButtonLikeBox(rect, pressed ? look.pressed_face.value_or(look.face) : look.face, pressed);
    DrawCaption(rect, text, pressed ? look.pressed_caption.value_or(look.caption) : look.caption, pressed, greyed);
}

}  // namespace

void TextButton::Paint(bool pressed, ButtonShade shade) {
    DrawCaptionedBox(GetRect(), caption_, look_, pressed, /*greyed=*/shade == ButtonShade::kDisabled);
}

void DrawListRow(const DrawContext& context, const Rect& row, bool pressed, std::string_view text,
                 const ButtonLook& look) {
    context.Select();
    const ScreenUpdateBatch batch;
    DrawCaptionedBox(row, text, look, pressed, false);
}

void FillFace(const Rect& rect, const FaceFill& fill) {
    if (const Dither* dither = std::get_if<Dither>(&fill)) {
        SetDrawColors(DrawOperation::kCopy, colour::kBlack);
        SetPortFillPattern(GetDitherArt(*dither), kDitherRows);
        DrawBox(RectToCorners(rect), BoxType::kPatternFilled);
    } else {
        SetDrawColors(DrawOperation::kCopy, std::get<int>(fill));
        FillBoxRect(RectToCorners(rect));
    }
}

void DrawButtonLikeBox(const Rect& rect, const FaceFill& fill, bool pressed) {
    FillFace(rect, fill);
    SetDrawColors(DrawOperation::kCopy, colour::kBlack);
    DrawRectOutline(RectToCorners(rect));

    const auto [left, top, right, bottom] = RectToCorners(InsetRect(rect, 1));
    SetDrawColors(DrawOperation::kCopy, pressed ? colour::kBlack : colour::kWhite);
    DrawLine({left, top}, {right, top});
    DrawLine({left, top}, {left, bottom});
    if (pressed) return;
    SetDrawColors(DrawOperation::kCopy, colour::kBlack);
    // The dark edges start one pixel in, which leaves the far ends of the light ones visible.
    DrawLine({left + 1, bottom}, {right, bottom});
    DrawLine({right, top + 1}, {right, bottom});
}

}  // namespace tessaral
