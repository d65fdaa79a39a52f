// The hundred slots of the player's own officers, and the families that they form.
//
// A child names his parent by portrait. All who are linked, however distantly, share a clan and a compatibility.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

inline constexpr int kNoClan = 0;
inline constexpr int kMaxChildren = 5;

/// A slot is free while its charm is 0.
bool IsEditorSlotInUse(OfficerId slot);
OfficerList ListRegisteredOfficers();
/// kNoOfficer when all are in use.
OfficerId FirstFreeEditorSlot();

/// Registered officers are given their age in the year 184, and are that old whenever a game starts.
int GetRegisteredAge(OfficerId officer);
void SetRegisteredAge(OfficerId officer, int age);

/// The living officer with this portrait, if any.
OfficerId FindRegisteredOfficer(PersonId portrait);
OfficerList ListRegisteredChildren(PersonId parent);
OfficerList ListClanMembers(int clan);

int RandomCompatibility();
/// The lowest clan number of the registered officers' range that no slot has.
int NewClanNumber();
void JoinClan(OfficerId officer, int clan, int compatibility);

/// Cuts an officer off from his parent: he founds a clan with his children and grandchildren, or has none.
void ReassignClan(OfficerId officer);
/// A parent who is losing `child` and has no other kin leaves his clan.
void EndClanIfAlone(OfficerId parent, OfficerId child);

/// Frees the slot and mends the family round it.
void DeleteRegisteredOfficer(OfficerId officer);

}  // namespace tessaral
