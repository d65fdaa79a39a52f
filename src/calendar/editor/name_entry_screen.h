// The screen on which the player composes a name by picking characters from a grid.
#pragma once

#include "calendar/editor/officer_draft.h"

namespace tessaral {

/// True when a name was confirmed. Cancel restores the saved name; a right click keeps what was entered.
bool RunNameEntry(OfficerDraft& draft);

}  // namespace tessaral
