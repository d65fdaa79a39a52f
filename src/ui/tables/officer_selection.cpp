/*
 * Runs an officer table for one choice, several or repeated picks, and keeps the officers' chosen
 * and unselectable flags in step with it. Building an OfficerTable reads the flags, Choose writes
 * the chosen ones back, and the destructor clears the unselectable ones. Open tables form a chain
 * through outer_, and MarkOfficerInOpenTable acts on its innermost end.
 */
#include "ui/tables/officer_selection.h"

#include <utility>

#include "core/records/officer.h"
#include "framework/base/run_state.h"
#include "ui/tables/officer_columns.h"

namespace tessaral {
namespace {

RunState<TableState> officer_table_state;

class OfficerTable;
/// The innermost, should one table be opened from another.
OfficerTable* open_table = nullptr;

class OfficerTable {
public:
    /// Without a limit it is a single choice, which never starts with a mark.
    OfficerTable(OfficerList officers, std::optional<int> limit, const OfficerTableRequest& request)
        : officers_(std::move(officers)),
          rows_(ListOfficerRows(officers_, limit.value_or(1), limit ? request.flags : TableFlag::kNone)),
          window_(SetUpOfficerTable(officers_, request, /*single=*/!limit), rows_, *officer_table_state) {}

    ~OfficerTable() {
        // Right only if tables close in the reverse order of opening, which holds as each is a
        // local object or a temporary.
        open_table = outer_;
        // Done in the destructor so that a cancelled table clears them as well.
        for (const OfficerId officer : officers_) ClearOfficerUnselectable(officer);
    }

    OfficerList InTableOrder() const { return rows_.Arrange(officers_); }

    // A cancelled choice returns before any chosen flag is touched, so the earlier choice stands.
    // Otherwise all are cleared before the new ones are set, which drops officers who were chosen
    // last time but not now.
    std::optional<OfficerList> Choose() {
        if (window_.Run() == SelectionEnd::kCancelled) return std::nullopt;
        const OfficerList chosen = rows_.Marked(officers_);
        for (const OfficerId officer : officers_) ClearOfficerChosen(officer);
        for (const OfficerId officer : chosen) SetOfficerChosen(officer);
        return chosen;
    }

    void Browse(const std::function<void(OfficerId)>& on_pick) {
        // front() needs a mark, so the window must have marked the clicked row before it calls
        // this.
        window_.Browse([&] { on_pick(rows_.Marked(officers_).front()); });
    }

    // Sorting may have moved the rows, so each is matched through its entry in officers_. An
    // officer who is not listed leaves the table without a mark.
    void MoveMarkTo(OfficerId officer) {
        window_.ClearMarks();
        for (int row = 0; row < rows_.Count(); ++row) {
            if (officers_[rows_[row].entry] == officer) window_.SetMark(row, true);
        }
    }

private:
    // Members are built in this order: the rows need the officers, and the window needs both.
    const OfficerList officers_;
    SelectionList rows_;
    TableWindow window_;
    OfficerTable* const outer_ = std::exchange(open_table, this);
};

std::optional<OfficerList> ChooseOfficers(OfficerList& officers, std::optional<int> limit,
                                          const OfficerTableRequest& request) {
    OfficerTable table(officers, limit, request);
    std::optional<OfficerList> chosen = table.Choose();
    // Read after the table has run, to take over the player's sorting, even from a cancelled
    // choice. The table has its own copy, so the assignment does not disturb it.
    officers = table.InTableOrder();
    return chosen;
}

}  // namespace

OfficerId SelectOfficer(OfficerList officers, const OfficerTableRequest& request) {
    return SelectOfficerFromTable(officers, request);
}

OfficerId SelectOfficerFromTable(OfficerList& officers, const OfficerTableRequest& request) {
    const std::optional<OfficerList> chosen = ChooseOfficers(officers, std::nullopt, request);
    return chosen ? chosen->front() : kNoOfficer;
}

std::optional<OfficerList> SelectOfficersMulti(OfficerList officers, int limit, const OfficerTableRequest& request) {
    return RunOfficerTable(officers, limit, request);
}

std::optional<OfficerList> RunOfficerTable(OfficerList& officers, int limit, const OfficerTableRequest& request) {
    return ChooseOfficers(officers, limit, request);
}

void BrowseOfficers(OfficerList officers, const OfficerTableRequest& request,
                    const std::function<void(OfficerId)>& on_pick) {
    OfficerTable(std::move(officers), std::nullopt, request).Browse(on_pick);
}

void MarkOfficerInOpenTable(OfficerId officer) {
    if (open_table != nullptr) open_table->MoveMarkTo(officer);
}

}  // namespace tessaral
