/*
 * Asks the player about the parent and children of a draft and passes his answers on to the
 * draft's relation functions. Candidates are collected first, then chosen from a table, and a
 * question confirms most changes before they are made. Breaking with children is the one path
 * reported to the caller as a change to stored officers. The same dialogs serve the first
 * interview and later changes.
 */
#include "calendar/editor/relation_dialogs.h"

#include <algorithm>

#include "calendar/editor/draft_relations.h"
#include "core/records/officer.h"
#include "framework/text/big5.h"
#include "messages/calendar/editor.h"
#include "ui/dialogs/list_menu.h"
#include "ui/dialogs/message_box.h"
#include "ui/tables/officer_selection.h"

namespace tessaral {
namespace {

constexpr std::string_view kBreakItem = "斷絕血緣關係"_big5;
constexpr std::string_view kBreakQuestion = "斷絕血緣關係嗎？"_big5;
/// The second row of both menus.
constexpr int kBreakRow = 1;

// Tells the player when nobody can fill the role, so callers just stop.
bool HasCandidates(const OfficerList& candidates, std::string_view role) {
    if (candidates.empty()) ShowOkMessage(Format("沒有能成為%s的武將。"_big5, role));
    return !candidates.empty();
}

OfficerId SelectParent(const OfficerDraft& draft) {
    const OfficerList candidates = CollectParentCandidates(draft);
    if (!HasCandidates(candidates, "父母"_big5)) return kNoOfficer;
    return SelectOfficer(candidates, {.title = FormatMessage(msg::kWhichParent), .columns = kOfficerAbilityColumns});
}

// Nothing at all means no candidates or no choice made; an empty list is a real answer, meaning no
// children.
std::optional<OfficerList> SelectChildren(const OfficerDraft& draft) {
    const OfficerList candidates = CollectChildCandidates(draft);
    if (!HasCandidates(candidates, "子女"_big5)) return std::nullopt;
    // The marks are kept with the officers, so old ones are cleared before the present children
    // are marked for the table.
    for (const OfficerId candidate : candidates) ClearOfficerChosen(candidate);
    for (const OfficerId child : draft.family.children) SetOfficerChosen(child);
    return SelectOfficersMulti(
        candidates, kMaxChildren,
        {.title = FormatMessage(msg::kWhichChildren), .columns = kOfficerAbilityColumns, .flags = TableFlag::kReopen});
}

OfficerList SelectChildrenToRelease(const OfficerList& children) {
    // With a single child there is nothing to choose, and one question replaces the table.
    if (children.size() == 1) {
        return AskYesNo(Format("與%s斷絕血緣關係嗎？"_big5, GetOfficerName(children.front()))) ? children
                                                                                               : OfficerList{};
    }
    const OfficerTableRequest request{.title = std::string("與誰斷絕血緣關係？"_big5),
                                      .columns = kOfficerAbilityColumns};
    // A cancelled table and an empty choice both come out as an empty list, which releases nobody.
    const OfficerList chosen = SelectOfficersMulti(children, kMaxChildren, request).value_or(OfficerList{});
    return !chosen.empty() && AskYesNo("斷絕血緣關係，可以嗎？"_big5) ? chosen : OfficerList{};
}

bool BreakChildRelations(OfficerDraft& draft) {
    const OfficerList released = SelectChildrenToRelease(draft.family.children);
    if (!released.empty()) ReleaseDraftChildren(draft, released);
    return !released.empty();
}

}  // namespace

void AskForFirstRelations(OfficerDraft& draft) {
    const std::string& name = draft.data.profile.name;
    // Looking for candidates first spares the player a question that could lead nowhere.
    if (!CollectParentCandidates(draft).empty() && AskYesNo(FormatMessage(msg::kRegisterParent, name))) {
        if (const OfficerId parent = SelectParent(draft); !IsNoOfficer(parent)) SetDraftParent(draft, parent);
    }
    // Collected after the parent is set, so that the search sees the draft with that link.
    if (!CollectChildCandidates(draft).empty() && AskYesNo(FormatMessage(msg::kRegisterChildren, name))) {
        if (const auto children = SelectChildren(draft)) SetDraftChildren(draft, *children);
    }
}

void ChooseParent(OfficerDraft& draft) {
    if (!IsNoOfficer(draft.family.parent)) {
        const std::optional<int> row = ShowListMenu({"重新登錄父母"_big5, kBreakItem});
        if (!row) return;
        // Row 0, registering anew, goes on to the table below.
        if (row == kBreakRow) {
            if (AskYesNo(kBreakQuestion)) ReleaseDraftParent(draft);
            return;
        }
    }
    const OfficerId parent = SelectParent(draft);
    if (!IsNoOfficer(parent) && AskYesNo("與此人建立血緣關係嗎？"_big5)) SetDraftParent(draft, parent);
}

bool ChooseChildren(OfficerDraft& draft) {
    const std::size_t present = draft.family.children.size();
    if (present > 0) {
        // With two children and two candidates there is nobody to add, so breaking is all that is
        // offered.
        if (CollectChildCandidates(draft).size() <= present) {
            return AskYesNo("沒有其他能認作子女的武將，斷絕血緣關係嗎？"_big5) && BreakChildRelations(draft);
        }
        const std::optional<int> row = ShowListMenu({"重新登錄子女"_big5, kBreakItem});
        if (row == kBreakRow) return BreakChildRelations(draft);
        // Reached for row 0 or a closed menu; the latter changes nothing.
        if (!row || !AskYesNo("改變血緣設定嗎？"_big5)) return false;
    }
    const std::optional<OfficerList> chosen = SelectChildren(draft);
    // Choosing none when there were none is no change, and needs no question.
    if (!chosen || (chosen->empty() && present == 0)) return false;
    // An empty choice here gives up all present children, hence the other question.
    if (AskYesNo(chosen->empty() ? kBreakQuestion : "承認嗎？"_big5)) SetDraftChildren(draft, *chosen);
    return false;
}

bool ConfirmRelationBreak(OfficerDraft& draft) {
    // Without a clan there are no links at stake, and the caller may go on unasked.
    if (draft.data.profile.clan == kNoClan) return true;
    // On false, the caller must leave age, sex and face as they are.
    if (!AskYesNo(FormatMessage(msg::kDissolveClan, draft.data.profile.name))) return false;
    DissolveDraftClan(draft);
    return true;
}

}  // namespace tessaral
