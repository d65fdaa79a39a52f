/*
 * Fills a draggable window with one icon button per item of a command group and turns a click into
 * a command code that ends the modal loop. Open starts by calling Hide, which clears the previous
 * group's buttons and help context, so groups can follow one another directly.
 */
#include "ui/main_screen/command_group_popup.h"

#include "framework/timing/waits.h"
#include "ui/art/button_sheet.h"
#include "ui/main_screen/command_groups.h"
#include "ui/main_screen/screen_panel.h"
#include "ui/screen/screen_layout.h"
#include "ui/widgets/picture_buttons.h"

namespace tessaral {
namespace {

constexpr Point kItemSize{32, 24};
constexpr Point kMargin{12, 12};

}  // namespace

CommandGroupPopup::CommandGroupPopup() = default;

void CommandGroupPopup::Open(CommandGroup group) {
    Hide();
    group_ = group;
    help_.emplace(GetCommandGroupLook(group).help_context);
    const ButtonFaces faces = IsCourtGroup(group) ? kButtonSheet.Faces("court_face") : kButtonSheet.Faces("field_face");
    int count = 0;
    for (const SheetPicture& icon : ListGroupItems(group)) {
        Add<IconButton>(CommandCode({group, count}), kMargin + Point{kItemSize.x * count, 0}, faces, icon);
        ++count;
    }
    // Five items give a window of 5 * 32 + 2 * 12 = 184 by 48. The corrected place is not stored
    // in anchor_, so a wide group pushed back from the edge does not move the next one.
    MoveAndShow(KeepInGameArea(RectFromPoints(anchor_, Point{kItemSize.x * count, kItemSize.y} + kMargin * 2)));
}

void CommandGroupPopup::Hide() {
    BaseWindow::Hide();
    RemoveOwnedControls();
    help_.reset();
}

bool CommandGroupPopup::OnLeftButton(EventRecord& event) {
    if (BaseWindow::OnLeftButton(event)) return true;
    // The button is still down at the next poll, so the same click goes on to the city or the group button beneath.
    Hide();
    return false;
}

bool CommandGroupPopup::OnRightButton(EventRecord& /*event*/) {
    Hide();
    // Waits for the release so that the same press is not taken up again by what lies beneath.
    WaitButtonsReleased();
    return true;
}

void CommandGroupPopup::Receive(EventRecord& event) {
    if (event.type != EventType::kLeftButton || event.id == kNoEventId) return;
    // The window's own id means a press beside the buttons, which drags it; any other id is a
    // command code.
    if (event.id == Id()) {
        DragWindow();
        anchor_ = Origin();
        return;
    }
    Hide();
    EndModalLoop(event.id);
}

void CommandGroupPopup::DrawContent() {
    Context().DrawWindowFrame(GetRect(), IsCourtGroup(group_) ? FrameStyle::kRedFret : FrameStyle::kStandard);
}

}  // namespace tessaral
