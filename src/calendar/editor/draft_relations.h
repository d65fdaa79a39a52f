// Placing the draft in a family of registered officers. These are the rules; relation_dialogs.h asks the player.
#pragma once

#include "calendar/editor/officer_draft.h"

namespace tessaral {

/// Those at least 16 years older who have room for another child.
OfficerList CollectParentCandidates(const OfficerDraft& draft);
/// Those at least 16 years younger who are nobody else's child.
OfficerList CollectChildCandidates(const OfficerDraft& draft);

void SetDraftParent(OfficerDraft& draft, OfficerId parent);
void ReleaseDraftParent(OfficerDraft& draft);
/// No more than kMaxChildren are taken.
void SetDraftChildren(OfficerDraft& draft, OfficerList children);
/// Unlike every other change this one takes effect at once, for those whose link is already stored.
void ReleaseDraftChildren(OfficerDraft& draft, const OfficerList& released);
/// For a change of age, sex or portrait: the commit will break up his whole clan.
void DissolveDraftClan(OfficerDraft& draft);

/// Brings the other officers' records into line, and settles the draft's own clan. Comes before his own record is
/// written, which still shows whose parent he was.
void CommitDraftRelations(OfficerDraft& draft);

}  // namespace tessaral
