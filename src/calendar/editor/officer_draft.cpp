/*
 * Builds, rolls, loads and commits the draft of a player-made officer. A draft starts empty for a
 * free slot or as a copy of a stored officer, is changed by the editor's screens, and is written
 * to the records by the commit. The commit settles the relations first, then copies the buffers,
 * then sets age, abilities, status and duty.
 */
#include "calendar/editor/officer_draft.h"

#include "calendar/editor/draft_relations.h"
#include "core/records/officer.h"
#include "core/rules/officer_generation.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

/// The formation that is none, and two different real ones.
void RollNewOfficerFormations(OfficerProfile& profile) {
    // Gives 1 to kFormationCount - 1, so bit 0 is never rolled; it stands for no formation and is
    // set for everyone.
    const auto roll = [] { return 1 + RandomBelow(kFormationCount - 1); };
    const int first = roll();
    int second = roll();
    while (second == first) second = roll();
    // Rolls of 3 and 5 give 1 | 8 | 32, which is 41.
    profile.known_formations = 1 | 1 << first | 1 << second;
}

}  // namespace

OfficerDraft NewOfficerDraft(OfficerId slot) {
    OfficerDraft draft{.officer = slot, .reroll_features = true};
    draft.data.profile.portrait = kNoPerson;
    return draft;
}

void RollNewOfficerTraits(OfficerDraft& draft) {
    constexpr int kShortestLifespan = 5;
    OfficerProfile& profile = draft.data.profile;
    profile.ambition = RandomBelow(16);
    profile.honour = RandomBelow(16);
    profile.calm = RandomBelow(8);
    profile.valour = RandomBelow(8);
    // The + 1 makes kMaxLifespan itself a possible result.
    draft.data.record.lifespan = kShortestLifespan + RandomBelow(kMaxLifespan - kShortestLifespan + 1);
    draft.data.record.fortune = RandomBelow(4);
    profile.compatibility = RandomCompatibility();
    // GetRollType reads the profile, so the traits must be rolled before this. The draft's earlier
    // abilities are replaced.
    draft.abilities = DraftAbilities(GetRollType(profile));
    draft.abilities.RollExtraCaps();
}

OfficerDraft LoadOfficerDraft(OfficerId officer) {
    OfficerDraft draft{.officer = officer, .data = CopyOfficerToBuffers(officer), .age = GetRegisteredAge(officer)};
    const OfficerProfile& profile = draft.data.profile;
    draft.saved_name = profile.name;
    draft.family.parent = FindRegisteredOfficer(profile.relative);
    draft.family.children = ListRegisteredChildren(profile.portrait);
    if (draft.family.children.size() > kMaxChildren) draft.family.children.resize(kMaxChildren);
    draft.abilities = DraftAbilities(GetRollType(profile), draft.data.record);
    draft.abilities.RollExtraCaps();
    return draft;
}

void CommitOfficerDraft(OfficerDraft& draft) {
    CommitDraftRelations(draft);
    if (draft.reroll_features) RollNewOfficerFormations(draft.data.profile);

    const OfficerId officer = draft.officer;
    const int war = draft.abilities.Value(DraftAbilities::kWar);
    const int intelligence = draft.abilities.Value(DraftAbilities::kIntelligence);
    // The formations must be in the profile by now, as this copies it. The setters come after, so
    // that the draft's age and abilities have the last word over the buffers.
    CopyOfficerFromBuffers(officer, draft.data);
    SetRegisteredAge(officer, draft.age);
    SetOfficerWar(officer, war);
    SetOfficerIntelligence(officer, intelligence);
    SetOfficerPolitics(officer, draft.abilities.Value(DraftAbilities::kPolitics));
    SetOfficerCharm(officer, draft.abilities.Value(DraftAbilities::kCharm));
    SetOfficerStatus(officer, OfficerStatus::kOfficer);
    SetOfficerDuty(officer, Duty::kSpecial);
    if (draft.reroll_features) AssignNewOfficerSkills(officer, war, intelligence);
}

}  // namespace tessaral
