#include "ui/widgets/picture_buttons.h"

#include "framework/graphics/draw_images.h"
#include "framework/images/image_forms.h"
#include "framework/images/planar_blit.h"
#include "ui/drawing/button_graphics.h"

namespace tessaral {
namespace {

constexpr Point kIconSize{32, 16};

/// Turns every second pixel, in a checkerboard, to ink. The padding of the rows is left as it is.
Bytes GreyOut(ByteSpan picture, Point size, int padded_width) {
    const Point padded{padded_width, size.y};
    Bytes colours = PlanarImageToColors(picture, padded);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 1 - y % 2; x < size.x; x += 2) colours[y * padded_width + x] = colour::kInk;
    }
    return ColorsToPlanarImage(colours, padded);
}

}  // namespace

BitmapButton::BitmapButton(int id, Point position, const ButtonFaces& faces, DrawOperation operation)
    : BitmapButton(id, RectFromPoints(position, {faces.normal.width, faces.normal.height}),
                   GetSheetPicture(faces.normal), GetSheetPicture(faces.pressed), operation) {}

BitmapButton::BitmapButton(int id, const Rect& rect, ByteSpan normal, ByteSpan pressed, DrawOperation operation)
    : PushButton(id, rect), normal_(normal), pressed_(pressed), operation_(operation) {}

Bytes BitmapButton::ComposeFace(bool pressed) const {
    const ByteSpan picture = pressed ? pressed_ : normal_;
    return {picture.begin(), picture.end()};
}

void BitmapButton::Paint(bool pressed, bool greyed) {
    Rect place = GetRect();
    place.w = MonoRowBytes(place.w) * kPixelsPerGroup;
    const Point shaded = operation_ == DrawOperation::kTransparent ? GetRect().Size() : place.Size();
    const Bytes face = ComposeFace(pressed);
    SetDrawColors(operation_, colour::kBlack);
    DrawPlanarImage(place, greyed ? GreyOut(face, shaded, place.w) : face);
}

Bytes IconButton::ComposeFace(bool pressed) const {
    Bytes face = BitmapButton::ComposeFace(pressed);
    if (!icon_) return face;
    const Point size = GetRect().Size();
    Point offset = (size - kIconSize) / 2;
    if (pressed) offset.y += offset.y / 2;
    // The blitter places whole groups of pixels, so the rest of the offset is shifted into the icon.
    const Bytes icon = ShiftPlanarRows(GetSheetPicture(*icon_), offset.x % kPixelsPerGroup);
    BlitPlanarClipped(
        {face, size},
        RectFromPoints({offset.x / kPixelsPerGroup * kPixelsPerGroup, offset.y}, kIconSize + Point{kPixelsPerGroup, 0}),
        icon, BlitMode::kTransparent);
    return face;
}

}  // namespace tessaral
