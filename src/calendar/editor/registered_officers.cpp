/*
 * Finds, counts and links the officers in the editor's slots, working straight on the stored
 * records. Searches walk the slots in order and keep those that match, and single lookups take the
 * first match. Families are followed downwards by comparing a child's relative with the parent's
 * portrait, and changes of kinship rewrite clan and compatibility together for the generations
 * below.
 */
#include "calendar/editor/registered_officers.h"

#include <algorithm>

#include "core/records/officer.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

constexpr int kFirstRegisteredClan = 101;
/// The birth value of someone who would be 0 in the year 184.
constexpr int kAgeOrigin = 184 - kStoredYearBase;

template <typename Predicate>
OfficerList ListSlots(Predicate wanted) {
    OfficerList slots;
    for (const OfficerId slot : RegisteredOfficerSlots()) {
        if (wanted(slot)) slots.push_back(slot);
    }
    return slots;
}

OfficerId FirstOf(const OfficerList& officers) { return officers.empty() ? kNoOfficer : officers.front(); }

OfficerList ListChildrenOf(OfficerId parent) { return ListRegisteredChildren(GetOfficerPortrait(parent)); }

}  // namespace

bool IsEditorSlotInUse(OfficerId slot) { return GetOfficerBaseCharm(slot) != 0; }

OfficerList ListRegisteredOfficers() { return ListSlots(IsEditorSlotInUse); }

OfficerId FirstFreeEditorSlot() {
    return FirstOf(ListSlots([](OfficerId slot) { return !IsEditorSlotInUse(slot); }));
}

// An age of 20 is stored as the birth year 164, counted from kStoredYearBase.
int GetRegisteredAge(OfficerId officer) { return kAgeOrigin - GetOfficerBirthValue(officer); }

void SetRegisteredAge(OfficerId officer, int age) { SetOfficerBirthValue(officer, kAgeOrigin - age); }

OfficerId FindRegisteredOfficer(PersonId portrait) {
    return FirstOf(
        ListSlots([=](OfficerId slot) { return IsEditorSlotInUse(slot) && GetOfficerPortrait(slot) == portrait; }));
}

OfficerList ListRegisteredChildren(PersonId parent) {
    // Officers without a parent hold kNoPerson too, and would otherwise all be listed as children.
    if (parent == kNoPerson) return {};
    return ListSlots([=](OfficerId slot) { return IsEditorSlotInUse(slot) && GetOfficerRelative(slot) == parent; });
}

OfficerList ListClanMembers(int clan) {
    if (clan == kNoClan) return {};
    return ListSlots([=](OfficerId slot) { return GetOfficerClan(slot) == clan; });
}

int RandomCompatibility() { return RandomBelow(kCompatibilityCircle + 1); }

int NewClanNumber() {
    // With 101 and 102 taken, the result is 103.
    int clan = kFirstRegisteredClan;
    while (!ListClanMembers(clan).empty()) ++clan;
    return clan;
}

void JoinClan(OfficerId officer, int clan, int compatibility) {
    SetOfficerClan(officer, clan);
    SetOfficerCompatibility(officer, compatibility);
}

void ReassignClan(OfficerId officer) {
    // Picked while the officer still carries his old clan, so the new number differs from it.
    const int clan = NewClanNumber();
    const int compatibility = RandomCompatibility();
    const OfficerList children = ListChildrenOf(officer);
    SetOfficerRelative(officer, kNoPerson);
    // Without children he has no clan, but still gets a new compatibility.
    JoinClan(officer, children.empty() ? kNoClan : clan, compatibility);
    for (const OfficerId child : children) {
        JoinClan(child, clan, compatibility);
        for (const OfficerId grandchild : ListChildrenOf(child)) JoinClan(grandchild, clan, compatibility);
    }
}

void EndClanIfAlone(OfficerId parent, OfficerId child) {
    // A parent who has a parent himself still has kin above him and stays in the clan.
    if (IsNoOfficer(parent) || GetOfficerRelative(parent) != kNoPerson) return;
    OfficerList others = ListChildrenOf(parent);
    // The link to `child` is still stored at this point, so he is taken out of the count by hand.
    std::erase(others, child);
    if (others.empty()) SetOfficerClan(parent, kNoClan);
}

void DeleteRegisteredOfficer(OfficerId officer) {
    // Must come before the relative is cleared below, as it is the way to the parent.
    EndClanIfAlone(FindRegisteredOfficer(GetOfficerRelative(officer)), officer);
    for (const OfficerId child : ListChildrenOf(officer)) ReassignClan(child);
    SetOfficerCharm(officer, 0);
    SetOfficerRelative(officer, kNoPerson);
}

}  // namespace tessaral
