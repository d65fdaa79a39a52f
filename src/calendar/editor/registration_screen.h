// The screen that shows the draft and lets the player change each part of him.
#pragma once

#include "calendar/editor/officer_draft.h"

namespace tessaral {

/// Takes a new, named draft through age, sex, portrait and family, and rolls his traits and abilities.
void InterviewNewOfficer(OfficerDraft& draft);

enum class RegistrationEnd { kAccepted, kCancelled, kRename };

/// Sets `records_changed` when it changes stored officers on the way.
RegistrationEnd RunRegistrationScreen(OfficerDraft& draft, bool& records_changed);

}  // namespace tessaral
