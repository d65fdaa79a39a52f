/*
 * Runs the modal loop in which the player marks rows, and reports how it ended. `Receive` sends
 * button ids to `OnCommand` and clicks on the free area to `OnFreeAreaClick`, which marks rows or
 * drags the window. `End` passes a `SelectionEnd` through the loop as an integer and `Run` turns
 * it back; a loop that ends without a value counts as cancelled. The marks live in the caller's
 * list, which must outlive the window.
 */
#include "ui/tables/selection_window.h"

#include "framework/input/message_pump.h"
#include "framework/input/pointer.h"
#include "ui/art/button_sheet.h"

namespace tessaral {

// `cancellable_` is initialised from `mode_`, so it must stay declared after it.
SelectionWindow::SelectionWindow(const Rect& place, bool resizable, SelectionList& rows, const SelectionMode& mode)
    : DialogFrame(place, {.ok = !mode.single, .cancel = !HasAny(mode.flags, TableFlag::kRequired), .grip = resizable}),
      rows_(rows),
      mode_(mode),
      more_(kMoreButtonId, {}, kButtonSheet.Faces("more_face"), kButtonSheet["more"]) {
    more_.SetShown(mode.more_button);
    AddChild(more_);
}

SelectionEnd SelectionWindow::Run() {
    // Rows locked in with a mark cannot be selected, yet they satisfy a required choice, so the
    // player can still press OK.
    if (IsRequired() && !rows_.HasSelectableRow() && rows_.MarkCount() == 0) return SelectionEnd::kCancelled;
    const DialogStateScope outer_dialog;
    if (!IsShown()) Show();
    const std::optional<int> end = RunModalLoop();
    return end ? static_cast<SelectionEnd>(*end) : SelectionEnd::kCancelled;
}

SelectionEnd SelectionWindow::Browse(const std::function<void()>& on_pick) {
    for (;;) {
        const SelectionEnd end = Run();
        if (end != SelectionEnd::kPicked) return end;
        on_pick();
        // A mark left behind would be toggled off by the next press on the same row, and that
        // press would pick nothing.
        ClearMarks();
    }
}

void SelectionWindow::SetMark(int row, bool marked) {
    rows_.SetMark(row, marked);
    RedrawRow(row);
}

void SelectionWindow::ClearMarks() {
    for (int row = 0; row < rows_.Count(); ++row) {
        // Locked rows keep their marks, since the list refuses to change them.
        if (rows_[row].marked) SetMark(row, false);
    }
}

bool SelectionWindow::OnLeftButton(EventRecord& event) {
    if (DialogFrame::OnLeftButton(event)) return true;
    if (!cancellable_ || !HasAny(mode_.flags, TableFlag::kCancelByOutsideClick)) return false;
    SuppressReleaseWait();
    CancelModalLoop();
    // `Receive` ignores an event without an id, so the click cannot also count as a mark or a
    // command.
    event.id = kNoEventId;
    return true;
}

bool SelectionWindow::OnRightButton(EventRecord& event) {
    if (cancellable_) CancelModalLoop();
    // Then, as in any view, the controls are offered the click; they refuse it, and the cancelled loop ends at a tick.
    return DialogFrame::OnRightButton(event);
}

void SelectionWindow::Receive(EventRecord& event) {
    if (event.type != EventType::kLeftButton || event.id == kNoEventId) return;
    if (event.id == Id()) {
        OnFreeAreaClick(event.point);
    } else {
        OnCommand(event.id);
    }
}

void SelectionWindow::OnCommand(int id) {
    // OK on a required choice without a mark does nothing, and the loop goes on.
    if (id == kOkButtonId && (!IsRequired() || rows_.MarkCount() > 0)) End(SelectionEnd::kConfirmed);
    if (id == kCancelButtonId) CancelModalLoop();
    if (id == kMoreButtonId) End(SelectionEnd::kMore);
}

void SelectionWindow::OnFreeAreaClick(Point point) {
    if (RowAt(point)) {
        MarkWithPointer(point);
    } else {
        DragWindow();
    }
}

void SelectionWindow::ForbidCancelling() {
    // Closes the ways out by right click and by a click outside; the button is disabled
    // separately.
    cancellable_ = false;
    CancelButton().SetEnabled(false);
    RedrawControl(CancelButton());
}

// Toggles each selectable row that the held pointer is found on. `last` keeps a row from toggling
// again while the pointer rests on it: dragging from row 2 to row 4 toggles 2, 3 and 4 once each,
// if the pointer is read on each of them.
void SelectionWindow::MarkWithPointer(Point start) {
    std::optional<int> last;
    // The press itself counts, however short it was.
    for (PointerState pointer{Origin() + start, true}; pointer.left; pointer = ReadMouse()) {
        std::optional<int> row = RowAt(pointer.position - Origin());
        // A row that cannot be selected is treated like a place off the rows.
        if (row && !rows_[*row].selectable) row.reset();
        if (row != last && (row || LeavingTheRowsCounts())) {
            const ScreenUpdateBatch batch;
            // The old row is released first, because with a limit of 1 the list would refuse the
            // new mark.
            if (last && mode_.single) SetMark(*last, false);
            if (row) SetMark(*row, !rows_[*row].marked);
            last = row;
        }
        IdleUntilInput();
    }
    if (mode_.single && rows_.MarkCount() > 0) End(SelectionEnd::kPicked);
}

void SelectionWindow::End(SelectionEnd end) { EndModalLoop(static_cast<int>(end)); }

}  // namespace tessaral
