// Buttons with a caption, and list rows that look like them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "ui/art/widget_art.h"
#include "ui/drawing/draw_context.h"
#include "ui/widgets/push_button.h"

namespace tessaral {

/// A solid colour or a weave of two.
using FaceFill = std::variant<int, Dither>;

struct ButtonLook {
    FaceFill face = colour::kSkin;
    int caption = colour::kBlack;
    /// Where these are not given, pressing changes no colour.
    std::optional<FaceFill> pressed_face;
    std::optional<int> pressed_caption;
};

/// List rows, "yes" and most other buttons; and "no".
inline constexpr ButtonLook kBlueGreenLook{.face = Dither::kBlueGreen, .caption = colour::kWhite};
inline constexpr ButtonLook kRedTanLook{.face = Dither::kRedTan, .caption = colour::kWhite};

class TextButton : public PushButton {
public:
    /// The caption is centred; one that is wider than the button is not drawn.
    TextButton(int id, const Rect& rect, std::string_view caption = {}, const ButtonLook& look = {})
        : PushButton(id, rect), caption_(caption), look_(look) {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption) { caption_ = caption; }
    void SetLook(const ButtonLook& look) { look_ = look; }

private:
    void Paint(bool pressed, ButtonShade shade) override;

    std::string caption_;
    ButtonLook look_;
};

/// Stays down once chosen, and takes no further click until its window calls `SetPressed(false)`.
class OptionButton final : public TextButton {
public:
    OptionButton(int id, const Rect& rect, std::string_view caption = {}, const ButtonLook& look = {})
        : TextButton(id, rect, caption, look) {
        MakeLatching();
    }
};

/// The text is centred and printed as it stands; one that is wider than the row is left out.
void DrawListRow(const DrawContext& context, const Rect& row, bool pressed, std::string_view text,
                 const ButtonLook& look = kBlueGreenLook);

/// These two draw at the current drawing origin. The second adds a black outline and a raised or sunken edge.
void FillFace(const Rect& rect, const FaceFill& fill);
void DrawButtonLikeBox(const Rect& rect, const FaceFill& fill, bool pressed);

}  // namespace tessaral
