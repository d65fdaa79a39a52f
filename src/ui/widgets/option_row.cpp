/*
 * Adds a row of option buttons to a window and keeps one of them pressed. The window's command
 * handler passes ids to `Take`, which turns one of the row's own into an index for `Choose`. The
 * row holds plain pointers to the buttons, so the window has to outlive its use.
 */
#include "ui/widgets/option_row.h"

namespace tessaral {
namespace {

constexpr ButtonLook kOptionLook{.face = Dither::kGreyGreen,
                                 .caption = colour::kBlack,
                                 .pressed_face = Dither::kRedGreen,
                                 .pressed_caption = colour::kWhite};

}  // namespace

OptionRow::OptionRow(BaseWindow& window, int first_id, const Rect& first,
                     std::initializer_list<std::string_view> captions, int choice)
    : choice_(choice) {
    for (const std::string_view caption : captions) {
        // With a first id of 10, x of 20 and width of 40, the third button gets id 12 and x 100.
        const int index = static_cast<int>(buttons_.size());
        const Rect place = RectAtOrigin(first, {index * first.w, 0});
        buttons_.push_back(&window.Add<OptionButton>(first_id + index, place, caption, kOptionLook));
        buttons_.back()->SetPressed(index == choice);
    }
}

// `choice` must be a valid index, as it is not checked.
void OptionRow::Choose(int choice) {
    choice_ = choice;
    for (OptionButton* button : buttons_) {
        button->SetPressed(button == buttons_[choice]);
        RedrawControl(*button);
    }
}

// Relies on consecutive ids and at least one button.
bool OptionRow::Take(int id) {
    if (id < buttons_.front()->Id() || id > buttons_.back()->Id()) return false;
    Choose(id - buttons_.front()->Id());
    return true;
}

}  // namespace tessaral
