// The panel on which the player looks over a command's inputs: a button for each, their values beside them, and the
// adviser's comment above.
//
//     ChoiceDialogDescriptor descriptor{.fields = {{"對象城市"_big5}, {"執行武將"_big5}},
//                                       .size = {320, 92}};
//     ChoiceDialog dialog;
//     dialog.Open(descriptor);
//     const Choice choice = dialog.Run();
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/ids.h"
#include "ui/drawing/draw_context.h"

namespace tessaral {

/// How far an adviser pushes everything else down.
inline constexpr int kChoiceAdviserHeight = 96;

struct ChoiceField {
    std::string_view label;
    /// The button's place without an adviser; it is drawn 4 pixels larger. By default 80 x 16 in a column.
    std::optional<Rect> button;
};

struct ChoiceDialogDescriptor {
    std::vector<ChoiceField> fields;
    /// Without an adviser. The dialog is at least 336 wide.
    Point size{320, 92};
    OfficerId adviser;
    /// A line for each field.
    std::string values_text;
    /// Up to 3 lines of 27 bytes.
    std::string adviser_comment;
    bool cancel_allowed = true;
};

struct Choice {
    enum class Kind { kField, kOk, kCancel };

    Kind kind = Kind::kCancel;
    int field = 0;

    bool operator==(const Choice&) const = default;
};

/// Stays on the screen, behind the tables that change its fields, until it is closed or destroyed.
class ChoiceDialog {
public:
    ChoiceDialog();
    ~ChoiceDialog();

    /// When it is open already, only the adviser, his comment and the values are drawn anew.
    void Open(const ChoiceDialogDescriptor& descriptor);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }

    /// These two need it open. The context is the whole dialog's, for commands that draw more on it.
    Choice Run();
    DrawContext& Context();

private:
    class Panel;

    std::unique_ptr<Panel> window_;
};

}  // namespace tessaral
