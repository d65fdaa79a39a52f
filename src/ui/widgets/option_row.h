// A row of option buttons, of which exactly one is down.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "ui/widgets/text_buttons.h"
#include "ui/windows/base_window.h"

namespace tessaral {

class OptionRow {
public:
    /// Gives the window a button for each caption: the first at `first` and with `first_id`, the others following it.
    OptionRow(BaseWindow& window, int first_id, const Rect& first, std::initializer_list<std::string_view> captions,
              int choice);

    /// Counted from the left.
    int Choice() const { return choice_; }
    void Choose(int choice);
    /// For the window's `OnCommand`: true when the id is that of one of the row's buttons, which is then the choice.
    bool Take(int id);

private:
    std::vector<OptionButton*> buttons_;
    int choice_;
};

}  // namespace tessaral
