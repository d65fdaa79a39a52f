// What the tables and the city picker share: marking with the pointer, and the ways in which a choice ends.
#pragma once

#include <functional>
#include <optional>

#include "ui/tables/selection_list.h"
#include "ui/tables/table_flags.h"
#include "ui/windows/dialog_frame.h"

namespace tessaral {

inline constexpr int kMoreButtonId = 264;

struct SelectionMode {
    TableFlag flags = TableFlag::kNone;
    /// The first click on a row is the choice, so there is no OK button.
    bool single = false;
    /// Shows the button that switches between table and map.
    bool more_button = false;
};

enum class SelectionEnd { kCancelled, kPicked, kConfirmed, kMore };

class SelectionWindow : public DialogFrame {
public:
    /// Shows the window, unless it is still shown, and waits for the player. It stays until it is hidden. A required
    /// choice that could never be made is cancelled at once.
    SelectionEnd Run();
    /// For a single choice: calls `on_pick` for each row picked, with the row still marked, until it ends otherwise.
    SelectionEnd Browse(const std::function<void()>& on_pick);

    /// Both redraw the rows that change.
    void SetMark(int row, bool marked);
    void ClearMarks();

    bool OnLeftButton(EventRecord& event) override;
    bool OnRightButton(EventRecord& event) override;
    void Receive(EventRecord& event) override;

protected:
    /// The derived window places OK, Cancel and "more"; those that the mode has no use for are hidden.
    SelectionWindow(const Rect& place, bool resizable, SelectionList& rows, const SelectionMode& mode);

    /// The row at a point of the window.
    virtual std::optional<int> RowAt(Point point) const = 0;
    virtual void RedrawRow(int row) = 0;
    /// Deals with OK, Cancel and "more".
    virtual void OnCommand(int id);
    /// Marks rows while the button is held, or, off the rows, drags the window.
    virtual void OnFreeAreaClick(Point point);
    /// Whether a held button that leaves the rows lets go of a single choice's row, and toggles the row that it comes
    /// back to, as a move to another row would.
    virtual bool LeavingTheRowsCounts() const { return true; }

    SelectionList& Rows() { return rows_; }
    const SelectionList& Rows() const { return rows_; }
    IconButton& MoreButton() { return more_; }
    /// From now on; greys the Cancel button.
    void ForbidCancelling();

private:
    void MarkWithPointer(Point start);
    void End(SelectionEnd end);
    bool IsRequired() const { return HasAny(mode_.flags, TableFlag::kRequired); }

    SelectionList& rows_;
    SelectionMode mode_;
    IconButton more_;
    bool cancellable_ = !IsRequired();
};

}  // namespace tessaral
