// The officer on the registration screen. Nothing of him reaches the records until he is committed.
#pragma once

#include <string>

#include "calendar/editor/draft_abilities.h"
#include "calendar/editor/registered_officers.h"
#include "core/records/officer_record.h"

namespace tessaral {

struct DraftFamily {
    OfficerId parent;
    OfficerList children;
    /// Set once the player has given up or replaced a parent.
    OfficerId previous_parent;
    /// The clan that the player agreed to break up, by changing what its links rest on.
    int dissolved_clan = kNoClan;
};

struct OfficerDraft {
    OfficerId officer;
    /// Name, sex, portrait, traits and clan are edited in place here.
    OfficerData data;
    /// What cancelling the name entry goes back to.
    std::string saved_name;
    int age = 0;
    DraftAbilities abilities;
    DraftFamily family;
    /// Whether the commit rolls his formations and skills: for a new officer, and after a re-roll.
    bool reroll_features = false;
};

/// Without name, age, sex, portrait or traits yet.
OfficerDraft NewOfficerDraft(OfficerId slot);
/// Also rolls the hidden margins of his abilities.
void RollNewOfficerTraits(OfficerDraft& draft);

OfficerDraft LoadOfficerDraft(OfficerId officer);

/// Writes him into his slot, and the links of everybody concerned into theirs.
void CommitOfficerDraft(OfficerDraft& draft);

}  // namespace tessaral
