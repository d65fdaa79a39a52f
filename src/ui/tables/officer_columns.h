// What the officer and troop tables can show of an officer.
#pragma once

#include "ui/tables/officer_selection.h"
#include "ui/tables/table_window.h"

namespace tessaral {

/// The columns and the formation page, with the usual long list. `officers` must outlive the table.
TableSetup SetUpOfficerTable(const OfficerList& officers, const OfficerTableRequest& request, bool single);

/// Those who are `IsOfficerUnselectable` cannot be marked; the flags say whether the earlier choice starts marked.
SelectionList ListOfficerRows(const OfficerList& officers, int limit, TableFlag flags);

}  // namespace tessaral
