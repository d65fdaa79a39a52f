// Buttons made of 16-colour pictures.
//
//     Add<BitmapButton>(kClose, Point{352, 8}, kButtonSheet.Faces("cancel"));
//     Add<IconButton>(kMore, Point{8, 34}, kButtonSheet.Faces("more_face"), kButtonSheet["more"]);
#pragma once

#include <optional>

#include "framework/base/bytes.h"
#include "framework/graphics/draw_state.h"
#include "ui/art/sheet_layout.h"
#include "ui/widgets/push_button.h"

namespace tessaral {

class BitmapButton : public PushButton {
public:
    /// With faces of `kButtonSheet`, which give the button its size.
    BitmapButton(int id, Point position, const ButtonFaces& faces, DrawOperation operation = DrawOperation::kCopy);
    /// With planar pictures of the rectangle's size from elsewhere, which must outlive the button.
    BitmapButton(int id, const Rect& rect, ByteSpan normal, ByteSpan pressed,
                 DrawOperation operation = DrawOperation::kCopy);

private:
    void Paint(bool pressed, ButtonShade shade) override;
    Bytes ComposeFace(bool pressed, ButtonShade shade) const;
    virtual void LayIconOn(Bytes& /*face*/, bool /*pressed*/) const {}
    /// Turns every second pixel, in a checkerboard, to ink.
    void GreyOut(Bytes& face) const;
    /// As wide as the pictures' rows, which are of whole bytes.
    Rect PaddedRect() const;

    ByteSpan normal_;
    ByteSpan pressed_;
    DrawOperation operation_;
};

/// A blank face with an icon of 32 x 16 laid over its middle, both from `kButtonSheet`.
class IconButton : public BitmapButton {
public:
    IconButton(int id, Point position, const ButtonFaces& faces, std::optional<SheetPicture> icon)
        : BitmapButton(id, position, faces), icon_(icon) {}

    void SetIcon(std::optional<SheetPicture> icon) { icon_ = icon; }

private:
    void LayIconOn(Bytes& face, bool pressed) const override;

    std::optional<SheetPicture> icon_;
};

/// Stays down once chosen, and takes no further click until its window calls `SetPressed(false)`.
class ToggleIconButton final : public IconButton {
public:
    ToggleIconButton(int id, Point position, const ButtonFaces& faces, std::optional<SheetPicture> icon)
        : IconButton(id, position, faces, icon) {
        MakeLatching();
    }
};

}  // namespace tessaral
