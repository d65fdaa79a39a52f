#include "ui/widgets/picture_buttons.h"

#include "framework/graphics/draw_images.h"
#include "framework/images/image_forms.h"
#include "framework/images/planar_blit.h"
#include "ui/drawing/button_graphics.h"

namespace tessaral {
namespace {

constexpr Point kIconSize{32, 16};

}  // namespace

BitmapButton::BitmapButton(int id, Point position, const ButtonFaces& faces, DrawOperation operation)
    : BitmapButton(id, RectFromPoints(position, {faces.normal.width, faces.normal.height}),
                   GetSheetPicture(faces.normal), GetSheetPicture(faces.pressed), operation) {}

BitmapButton::BitmapButton(int id, const Rect& rect, ByteSpan normal, ByteSpan pressed, DrawOperation operation)
    : PushButton(id, rect), normal_(normal), pressed_(pressed), operation_(operation) {}

Bytes BitmapButton::ComposeFace(bool pressed, ButtonShade shade) const {
    const ByteSpan picture = pressed ? pressed_ : normal_;
    Bytes face(picture.begin(), picture.end());
    LayIconOn(face, pressed);
    if (shade != ButtonShade::kNone) GreyOut(face);
    return face;
}

void BitmapButton::GreyOut(Bytes& face) const {
    const Point size = PaddedRect().Size();
    // The padding of a transparent picture must stay clear.
    const int width = operation_ == DrawOperation::kTransparent ? GetRect().w : size.x;
    Bytes colours = PlanarImageToColors(face, size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 1 - y % 2; x < width; x += 2) colours[y * size.x + x] = colour::kInk;
    }
    face = ColorsToPlanarImage(colours, size);
}

Rect BitmapButton::PaddedRect() const {
    Rect place = GetRect();
    place.w = MonoRowBytes(place.w) * kPixelsPerGroup;
    return place;
}

void BitmapButton::Paint(bool pressed, ButtonShade shade) {
    // Rows are of whole bytes; an opaque face must not paint the padding beyond the button over its neighbour.
    const SavedDrawState saved;
    SetClipRect(IntersectRects(GetClipRect(), RectAtOrigin(GetRect(), GetDrawOrigin())));
    SetDrawColors(operation_, colour::kBlack);
    DrawPlanarImage(PaddedRect(), ComposeFace(pressed, shade));
}

void IconButton::LayIconOn(Bytes& face, bool pressed) const {
    if (!icon_) return;
    const Point size = GetRect().Size();
    Point offset = (size - kIconSize) / 2;
    if (pressed) offset.y += offset.y / 2;
    // The blitter places whole groups of pixels, so the rest of the offset is shifted into the icon.
    const Bytes icon = ShiftPlanarRows(GetSheetPicture(*icon_), offset.x % kPixelsPerGroup);
    BlitPlanarClipped(
        {face, size},
        RectFromPoints({offset.x / kPixelsPerGroup * kPixelsPerGroup, offset.y}, kIconSize + Point{kPixelsPerGroup, 0}),
        icon, BlitMode::kTransparent);
}

}  // namespace tessaral
