/*
 * Gathers officers by force, by city or by office and lets the player browse them in a table,
 * where picking one opens his sheet. The entry points differ in filter, columns and title, and all
 * end in BrowseSheets, which returns at once when the list is empty.
 */
#include "ui/information/officer_lists.h"

#include "core/records/officer.h"
#include "core/records/turn.h"
#include "core/rules/queries.h"
#include "framework/text/big5.h"
#include "ui/dialogs/message_box.h"
#include "ui/information/officer_sheet.h"
#include "ui/tables/officer_selection.h"

namespace tessaral {
namespace {

// The city table adds title and duty to these; the office table takes them as they stand, since
// everyone in it has the same duty.
constexpr OfficerColumns kReadinessColumns =
    kOfficerAbilityColumns.With({OfficerColumn::kVigour, OfficerColumn::kActed});

void BrowseSheets(const OfficerList& officers, const OfficerTableRequest& request) {
    if (officers.empty()) return;
    const DialogStateScope outer_dialog;
    BrowseOfficers(officers, request, [](OfficerId officer) { ShowOfficerSheet(officer); });
}

}  // namespace

void SelectOfficerOfForce(ForceId force) {
    const OfficerFilter filter =
        IsNoForce(force) ? OfficerFilter::kServingOrTraining | OfficerFilter::kFree : OfficerFilter::kServing;
    BrowseSheets(CollectForceOfficers(filter, force),
                 {.columns = kOfficerLoyaltyColumns.With({OfficerColumn::kActed})});
}

void SelectOfficerOfCity(CityId city) {
    BrowseSheets(CollectCityOfficers(OfficerFilter::kServingOrFree, city),
                 {.columns = kReadinessColumns.With({OfficerColumn::kTitle, OfficerColumn::kDuty})});
}

void SelectOfficerOfOffice(Office office) {
    const OfficerList officers = CollectForceOfficers(OfficerFilter::kVassals, CurrentForce(), GetOfficeDuty(office));
    // No return is needed after the message, because BrowseSheets does nothing with an empty list.
    if (officers.empty()) ShowTimedMessage(Format("沒有任命%s擔當官。"_big5, GetOfficeName(office)));
    BrowseSheets(officers, {.title = Format("%s擔當官一覽"_big5, GetOfficeName(office)),
                            .columns = kReadinessColumns,
                            .flags = TableFlag::kCancelByOutsideClick});
}

}  // namespace tessaral
