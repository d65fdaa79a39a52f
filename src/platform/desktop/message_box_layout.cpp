/*
 * Builds a Dialog from a message box, working from top to bottom: the sign at the left, the text
 * beside it, the buttons in a centred row below. The width starts from the buttons and the caption
 * and grows with the text, so the buttons can be placed only once all lines are measured. The
 * signs are drawn here pixel by pixel, as a plate with a few filled rectangles on it.
 */
#include "platform/desktop/message_box_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/native_look.h"
#include "platform/desktop/system_font.h"

namespace tessaral::platform {
namespace {

constexpr int kMargin = 18;
constexpr int kSignSize = 32;
constexpr int kLineHeight = 22;
constexpr int kWidestLine = 480;
/// The desktop's frame needs room for the caption beside its own buttons.
constexpr int kFrameButtonsWidth = 120;
constexpr Size kButtonSize{92, 28};
constexpr int kButtonGap = 10;

/// How far a pixel lies inside the sign's outline: a triangle for a warning, else a disc.
double DepthInSign(BoxIcon icon, int x, int y) {
    constexpr double kMiddle = (kSignSize - 1) / 2.0;
    // The radius less the distance from the middle: pixel (1, 15) lies 0.99 deep, and a corner is
    // far below zero.
    if (icon != BoxIcon::kWarning) return kMiddle - std::hypot(x - kMiddle, y - kMiddle);
    // The smaller of the distances to the slanted sides and to the base. The sides spread half a
    // pixel a row, from two pixels in row 0 to the full width in row 30; row 31 stays outside.
    return std::min(y / 2.0 + 1 - std::abs(x - kMiddle), kSignSize - 1.5 - y);
}

Bitmap DrawSignPlate(BoxIcon icon, Argb color) {
    Bitmap sign({kSignSize, kSignSize});
    for (int y = 0; y < kSignSize; ++y) {
        for (int x = 0; x < kSignSize; ++x) {
            const double depth = DepthInSign(icon, x, y);
            // The outermost pixel of depth becomes a dark rim. Pixels outside keep the fill of a
            // new bitmap.
            if (depth >= 0) sign.At(x, y) = depth < 1 ? kDarkColor : color;
        }
    }
    return sign;
}

Bitmap DrawSign(BoxIcon icon) {
    constexpr Argb kBlue = Opaque(0x2860C0);
    constexpr Argb kYellow = Opaque(0xF8D020);
    constexpr Argb kRed = Opaque(0xD02020);
    Bitmap sign;
    switch (icon) {
        case BoxIcon::kInformation:
            sign = DrawSignPlate(icon, kBlue);
            for (const Rect stroke : {Rect{14, 7, 4, 4}, Rect{14, 13, 4, 12}}) Fill(sign, stroke, kLightColor);
            break;
        case BoxIcon::kWarning:
            sign = DrawSignPlate(icon, kYellow);
            for (const Rect stroke : {Rect{14, 10, 4, 11}, Rect{14, 23, 4, 4}}) Fill(sign, stroke, kTextColor);
            break;
        case BoxIcon::kError:
            sign = DrawSignPlate(icon, kRed);
            // Two diagonals of 3 by 3 squares make a cross from 9 to 22 both ways; the second
            // mirrors the first, starting at x = 32 - 3 - 9 = 20.
            for (int step = 9; step <= 20; ++step) {
                Fill(sign, {step, step, 3, 3}, kLightColor);
                Fill(sign, {kSignSize - 3 - step, step, 3, 3}, kLightColor);
            }
            break;
    }
    return sign;
}

/// Chinese may be broken anywhere, except before a closing mark.
std::vector<std::string> BreakIntoLines(std::string_view text) {
    constexpr std::string_view kClosingMarks = "。，、！？」』";
    // Starting with one line means that empty text still gives a line, which the height
    // calculation counts on.
    std::vector<std::string> lines(1);
    while (!text.empty()) {
        const std::string_view character = FirstCharacter(text);
        text.remove_prefix(character.size());
        // The width is tested before the character is added, so a line may pass the limit by one
        // character and the closing marks after it. A newline that meets a full line breaks it
        // once, not twice.
        const bool is_full = TextWidth(lines.back()) >= kWidestLine && kClosingMarks.find(character) == text.npos;
        if (character == "\n" || is_full) lines.emplace_back();
        if (character != "\n") lines.back() += character;
    }
    return lines;
}

std::vector<DialogButton> ButtonsOf(BoxButtons buttons) {
    const DialogButton ok{.label = "確定", .command = kOkCommand};
    const DialogButton cancel{.label = "取消", .command = kCancelCommand};
    const DialogButton retry{.label = "重試(&R)", .command = kRetryCommand};
    if (buttons == BoxButtons::kOk) return {ok};
    // The confirming button comes first, where DialogControls puts the focus at the start.
    return {buttons == BoxButtons::kOkCancel ? ok : retry, cancel};
}

}  // namespace

Dialog LayOutMessageBox(const MessageBox& box) {
    Dialog dialog{.caption = box.caption.empty() ? "錯誤" : box.caption, .icon = DrawSign(box.icon)};
    dialog.pictures.push_back({{kMargin, kMargin, kSignSize, kSignSize}, dialog.icon});
    // The sign must be among the pictures by now, as the program's icon takes its place here.
    if (!box.program_icon.pixels.empty()) dialog.icon = box.program_icon;
    dialog.buttons = ButtonsOf(box.buttons);

    // There is one gap fewer than buttons: two give 2 * 102 - 10 = 194.
    const int row_width = static_cast<int>(dialog.buttons.size()) * (kButtonSize.width + kButtonGap) - kButtonGap;
    int width = std::max(row_width + 2 * kMargin, TextWidth(dialog.caption) + kFrameButtonsWidth);

    const std::vector<std::string> lines = BreakIntoLines(box.text);
    const int text_height = (static_cast<int>(lines.size()) - 1) * kLineHeight + kFontHeight;
    const int body_height = std::max(kSignSize, text_height);
    // Text shorter than the sign is centred beside it; taller text starts at the margin and pushes
    // the buttons down.
    int y = kMargin + (body_height - text_height) / 2;
    for (const std::string& line : lines) {
        const Rect area{2 * kMargin + kSignSize, y, TextWidth(line), kFontHeight};
        dialog.texts.push_back({area, line});
        width = std::max(width, area.Right() + kMargin);
        y += kLineHeight;
    }

    // Beside a body of 32 the row starts at 36 + 32 = 68 and ends at 96, and the dialog is 114
    // high.
    Rect place{(width - row_width) / 2, 2 * kMargin + body_height, kButtonSize.width, kButtonSize.height};
    for (DialogButton& button : dialog.buttons) {
        button.area = place;
        place.x = place.Right() + kButtonGap;
    }
    dialog.area = {0, 0, width, place.Bottom() + kMargin};
    return dialog;
}

}  // namespace tessaral::platform
