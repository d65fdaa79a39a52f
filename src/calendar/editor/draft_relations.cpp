/*
 * Keeps the family plans of a draft and, at the commit, writes them into the records of the
 * officers they touch. The collectors list who fits as parent or child, the setters and releases
 * change the draft, and CommitDraftRelations carries the result out. Clan numbers and parent links
 * must agree: a child linked to the draft takes over his clan and compatibility together with all
 * descendants, and a parent together with his clan. draft.family remembers a clan to dissolve and
 * a parent given up, since the profile alone no longer shows them.
 */
#include "calendar/editor/draft_relations.h"

#include <algorithm>

#include "core/records/officer.h"

namespace tessaral {
namespace {

constexpr int kGenerationYears = 16;

bool Contains(const OfficerList& officers, OfficerId officer) {
    return std::find(officers.begin(), officers.end(), officer) != officers.end();
}

template <typename Predicate>
OfficerList CollectCandidates(const OfficerDraft& draft, Predicate fits) {
    OfficerList candidates = ListRegisteredOfficers();
    // The draft's own slot may be registered already, and he cannot be his own relative.
    std::erase_if(candidates, [&](OfficerId officer) { return officer == draft.officer || !fits(officer); });
    return candidates;
}

bool IsFullParent(const OfficerDraft& draft, OfficerId officer) {
    const int clan = GetOfficerClan(officer);
    // Children of a clan about to be dissolved do not count, since the commit clears their links.
    if (clan == kNoClan || clan == draft.family.dissolved_clan) return false;
    OfficerList children = ListRegisteredChildren(GetOfficerPortrait(officer));
    // The stored records may disagree with the draft, so he is taken out of the count and put back
    // only if the draft names this officer as parent.
    std::erase(children, draft.officer);
    if (draft.data.profile.relative == GetOfficerPortrait(officer)) children.push_back(draft.officer);
    return children.size() >= kMaxChildren;
}

bool MayBecomeChild(const OfficerDraft& draft, OfficerId officer) {
    const PersonId parent = GetOfficerRelative(officer);
    // A child whose clan is to be dissolved is free as well, because BreakUpClan will clear his
    // link.
    return parent == kNoPerson || parent == draft.data.profile.portrait ||
           (draft.family.dissolved_clan != kNoClan && GetOfficerClan(officer) == draft.family.dissolved_clan);
}

/// Those whose records name the draft's slot, as it was stored, for their parent.
OfficerList ListStoredChildren(const OfficerDraft& draft) {
    if (!IsEditorSlotInUse(draft.officer)) return {};
    return ListRegisteredChildren(GetOfficerPortrait(draft.officer));
}

void BreakUpClan(int clan, OfficerId except) {
    for (const OfficerId member : ListClanMembers(clan)) {
        if (member == except) continue;
        JoinClan(member, kNoClan, RandomCompatibility());
        SetOfficerRelative(member, kNoPerson);
    }
}

void LinkChildToDraft(const OfficerProfile& profile, OfficerId child) {
    OfficerList line = {child};
    // The line grows while it is walked, child first and then each generation, hence the index
    // instead of an iterator. Contains keeps out repeats, so the walk ends even if links run in a
    // circle.
    for (std::size_t next = 0; next < line.size(); ++next) {
        JoinClan(line[next], profile.clan, profile.compatibility);
        for (const OfficerId descendant : ListRegisteredChildren(GetOfficerPortrait(line[next]))) {
            if (!Contains(line, descendant)) line.push_back(descendant);
        }
    }
    SetOfficerRelative(child, profile.portrait);
}

void LinkParentToDraft(const OfficerProfile& profile, OfficerId parent) {
    for (const OfficerId member : ListClanMembers(GetOfficerClan(parent))) {
        JoinClan(member, profile.clan, profile.compatibility);
    }
    JoinClan(parent, profile.clan, profile.compatibility);
}

bool DraftHasRelations(const OfficerProfile& profile) {
    return profile.clan != kNoClan &&
           (!IsNoOfficer(FindRegisteredOfficer(profile.relative)) || !ListRegisteredChildren(profile.portrait).empty());
}

}  // namespace

OfficerList CollectParentCandidates(const OfficerDraft& draft) {
    return CollectCandidates(draft, [&](OfficerId officer) {
        // A draft of 20 needs a parent of 36 or more.
        return GetRegisteredAge(officer) >= draft.age + kGenerationYears && !IsFullParent(draft, officer);
    });
}

OfficerList CollectChildCandidates(const OfficerDraft& draft) {
    return CollectCandidates(draft, [&](OfficerId officer) {
        return GetRegisteredAge(officer) <= draft.age - kGenerationYears && MayBecomeChild(draft, officer);
    });
}

void SetDraftParent(OfficerDraft& draft, OfficerId parent) {
    // Releasing first records the old parent in previous_parent, which the commit needs to notice
    // the change.
    ReleaseDraftParent(draft);
    OfficerProfile& profile = draft.data.profile;
    if (profile.clan == kNoClan) profile.clan = NewClanNumber();
    profile.relative = GetOfficerPortrait(parent);
    draft.family.parent = parent;
}

void ReleaseDraftParent(OfficerDraft& draft) {
    // The last parent given up is the one whose lone clan ends if the draft is left without one. Once set, the mark
    // also says that the parent changed, so a release with no parent leaves it as it was.
    if (!IsNoOfficer(draft.family.parent)) draft.family.previous_parent = draft.family.parent;
    draft.family.parent = kNoOfficer;
    draft.data.profile.relative = kNoPerson;
}

void SetDraftChildren(OfficerDraft& draft, OfficerList children) {
    if (children.size() > kMaxChildren) children.resize(kMaxChildren);
    if (draft.data.profile.clan == kNoClan) draft.data.profile.clan = NewClanNumber();
    draft.family.children = std::move(children);
}

void ReleaseDraftChildren(OfficerDraft& draft, const OfficerList& released) {
    for (const OfficerId child : ListStoredChildren(draft)) {
        if (Contains(released, child)) ReassignClan(child);
    }
    std::erase_if(draft.family.children, [&](OfficerId child) { return Contains(released, child); });
    if (draft.family.children.empty() && draft.data.profile.relative == kNoPerson) draft.data.profile.clan = kNoClan;
}

void DissolveDraftClan(OfficerDraft& draft) {
    // The clan to break up is the stored one: the draft's own may be a number that he was only just given.
    if (IsEditorSlotInUse(draft.officer)) draft.family.dissolved_clan = GetOfficerClan(draft.officer);
    draft.data.profile.clan = kNoClan;
    draft.data.profile.relative = kNoPerson;
    // Cleared directly and not through ReleaseDraftParent, so previous_parent stays as it is and
    // dissolving alone does not count as a change of parent.
    draft.family.parent = kNoOfficer;
    draft.family.children.clear();
}

void CommitDraftRelations(OfficerDraft& draft) {
    const DraftFamily& family = draft.family;
    OfficerProfile& profile = draft.data.profile;
    // Comes first: with the old clan still standing, LinkParentToDraft would take all its members
    // into the new one if the chosen parent was among them.
    BreakUpClan(family.dissolved_clan, draft.officer);

    const bool parent_changed = !IsNoOfficer(family.previous_parent);
    if (parent_changed) {
        // Set before the links are made, as children and parent take the number and compatibility
        // over from the profile.
        profile.clan = NewClanNumber();
        profile.compatibility = RandomCompatibility();
    }
    for (const OfficerId child : family.children) LinkChildToDraft(profile, child);
    // A parent given up keeps his clan, even alone in it, unless the draft is left with no parent at all.
    if (!IsNoOfficer(family.parent)) {
        LinkParentToDraft(profile, family.parent);
    } else {
        EndClanIfAlone(family.previous_parent, draft.officer);
    }
    for (const OfficerId child : ListStoredChildren(draft)) {
        if (!Contains(family.children, child)) ReassignClan(child);
    }
    // Comes last because it looks at the links in the records, which the steps above may have
    // changed.
    if (!DraftHasRelations(profile)) {
        profile.clan = kNoClan;
        profile.relative = kNoPerson;
    }
}

}  // namespace tessaral
