// The host's own message boxes and dialogs. They need none of the game's files, nor its window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace tessaral::platform {

enum class BoxIcon { kInformation, kWarning, kError };
enum class BoxButtons { kOk, kOkCancel, kRetryCancel };
enum class BoxAnswer { kOk, kCancel, kRetry };

struct MessageBox {
    std::string text;
    /// Empty for the host's default.
    std::string caption;
    BoxIcon icon = BoxIcon::kInformation;
    BoxButtons buttons = BoxButtons::kOk;
    /// For the task bar, where the box is all that a program shows; empty for the sign of `icon`.
    Bitmap program_icon;
};

inline constexpr int kOkCommand = 1;
/// Sent by the Escape key.
inline constexpr int kCancelCommand = 2;
/// Sent by the close box of the dialog's frame.
inline constexpr int kCloseCommand = -1;

/// Dialogs are laid out in units of a quarter of a letter's width and an eighth of its height.
inline constexpr int kPixelsPerDialogUnit = 2;

constexpr Rect DialogUnits(int x, int y, int width, int height) {
    return {x * kPixelsPerDialogUnit, y * kPixelsPerDialogUnit, width * kPixelsPerDialogUnit,
            height * kPixelsPerDialogUnit};
}

struct DialogButton {
    Rect area;
    /// A '&' marks the next letter as the button's Alt key.
    std::string label;
    int command = 0;
};

struct DialogText {
    Rect area;
    std::string text;
    bool centered = false;
};

/// The picture is centred in its area and cut to it.
struct DialogPicture {
    Rect area;
    Bitmap picture;
    bool sunken = false;
};

/// All in pixels. The first button is the default one and starts with the focus.
struct Dialog {
    std::string caption;
    /// Lets System::RaiseWindow of another process find the dialog; may be empty.
    std::string window_class;
    Bitmap icon;
    /// The client area: relative to the main window's client area while that is open, else to the screen.
    Rect area;
    std::vector<DialogButton> buttons;
    std::vector<DialogText> texts;
    std::vector<DialogPicture> pictures;
};

/// Acts on a command of a dialog; true closes the dialog.
using DialogHandler = std::function<bool(int command)>;

/// Both calls are modal: the main window is repainted meanwhile but takes no input.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual BoxAnswer ShowMessageBox(const MessageBox& box) = 0;
    /// False when the dialog could not be created.
    virtual bool RunDialog(const Dialog& dialog, const DialogHandler& handler) = 0;
};

}  // namespace tessaral::platform
