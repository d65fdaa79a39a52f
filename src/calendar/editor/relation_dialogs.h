// The questions by which the player gives the draft a parent and children, or takes them away.
#pragma once

#include "calendar/editor/officer_draft.h"

namespace tessaral {

/// For a new officer: asks whether he has a parent, then children, where anybody could be.
void AskForFirstRelations(OfficerDraft& draft);

void ChooseParent(OfficerDraft& draft);
/// True when stored records have changed already, so that there is something to save even without a commit.
bool ChooseChildren(OfficerDraft& draft);

/// Before a change of age, sex or portrait. A member of a clan may go on only by dissolving it.
bool ConfirmRelationBreak(OfficerDraft& draft);

}  // namespace tessaral
