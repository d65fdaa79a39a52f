// Choosing the draft's sex and portrait.
#pragma once

#include "calendar/editor/officer_draft.h"

namespace tessaral {

/// True for a woman. It cannot be cancelled.
bool RunSexChoice();

/// Offers the portraits of the draft's sex that nobody has; kNoPerson when cancelled.
PersonId RunFaceChoice(const OfficerDraft& draft, bool cancel_allowed);

}  // namespace tessaral
