// Reading and changing one force. Add... stops at the field's cap and Sub... at 0; both give the new value.
// Alliances are in core/rules/relations.h; capital, totals and prestige in core/rules/territory.h.
#pragma once

#include <string>

#include "core/records/game_records.h"
#include "core/records/stock.h"

namespace tessaral {

/// A number without a force, kNoForce included, reaches a spare record that is always blank.
ForceRecord& GetForceRecord(ForceId f);

// Leaders

inline OfficerId GetForceRuler(ForceId f) { return GetForceRecord(f).ruler; }
inline void SetForceRuler(ForceId f, OfficerId officer) { GetForceRecord(f).ruler = officer; }
inline bool IsForceDestroyed(ForceId f) { return IsNoOfficer(GetForceRuler(f)); }
/// Its ruler's name; empty without one.
std::string GetForceName(ForceId f);
inline OfficerId GetForceAdvisor(ForceId f) { return GetForceRecord(f).advisor; }
inline void SetForceAdvisor(ForceId f, OfficerId officer) { GetForceRecord(f).advisor = officer; }
/// Its ruler has proclaimed himself emperor.
inline bool IsForceImperial(ForceId f) { return GetForceRecord(f).emperor; }
inline void SetForceImperial(ForceId f) { GetForceRecord(f).emperor = true; }

/// How many forces can be players' at once.
constexpr int kMaxPlayers = 8;
inline bool IsPlayerForce(ForceId f) { return f.valid() && Game().state.player[f.index()]; }
void SetForcePlayer(ForceId f);
void ClearForcePlayer(ForceId f);
inline void ClearAllForcePlayers() { Game().state.player = {}; }
/// No force that still has a ruler is a player's.
bool IsNoPlayerForceLeft();

/// Which colour pattern marks it on the maps; kUnownedColour for kNoForce.
int GetForceColour(ForceId f);
constexpr int kUnownedColour = 24;

// Means

inline int GetForceReputation(ForceId f) { return GetForceRecord(f).reputation; }
inline void SetForceReputation(ForceId f, int value) { GetForceRecord(f).reputation = value; }
inline int AddForceReputation(ForceId f, int amount) {
    return RaiseStock(GetForceRecord(f).reputation, amount, kMaxReputation);
}
inline int SubForceReputation(ForceId f, int amount) { return LowerStock(GetForceRecord(f).reputation, amount); }

inline int GetForceGold(ForceId f) { return GetForceRecord(f).gold; }
inline void SetForceGold(ForceId f, int value) { GetForceRecord(f).gold = value; }
inline int AddForceGold(ForceId f, int amount) { return RaiseStock(GetForceRecord(f).gold, amount, kMaxGold); }
inline int SubForceGold(ForceId f, int amount) { return LowerStock(GetForceRecord(f).gold, amount); }

inline int GetForceProvisions(ForceId f) { return GetForceRecord(f).provisions; }
inline void SetForceProvisions(ForceId f, int value) { GetForceRecord(f).provisions = value; }
inline int AddForceProvisions(ForceId f, int amount) {
    return RaiseStock(GetForceRecord(f).provisions, amount, kMaxProvisions);
}
inline int SubForceProvisions(ForceId f, int amount) { return LowerStock(GetForceRecord(f).provisions, amount); }

/// Its gold or its provisions; 0 for GiftKind::kItem.
int GetForceFunds(ForceId f, GiftKind kind);

inline CityId GetForceFirstCity(ForceId f) { return GetForceRecord(f).first_city; }
inline void SetForceSoldierHundreds(ForceId f, int value) { GetForceRecord(f).soldier_hundreds = value; }

inline int GetForceCommandsLeft(ForceId f) { return GetForceRecord(f).commands_left; }
inline void SetForceCommandsLeft(ForceId f, int value) { GetForceRecord(f).commands_left = value; }
inline int UseForceCommands(ForceId f, int commands) { return LowerStock(GetForceRecord(f).commands_left, commands); }

// Enmity

inline ForceId GetForceMainEnemy(ForceId f) { return GetForceRecord(f).main_enemy; }
inline void SetForceMainEnemy(ForceId f, ForceId force) { GetForceRecord(f).main_enemy = force; }
int GetForceHostility(ForceId f, ForceId toward);
/// 80 or more makes `toward` the main enemy; 30 or less clears the main enemy, whoever it was. Add and Sub do so too.
void SetForceHostility(ForceId f, ForceId toward, int value);
int AddForceHostility(ForceId f, ForceId toward, int amount);
int SubForceHostility(ForceId f, ForceId toward, int amount);

// The joint operation that it has been promised

inline ForceId GetJointOpPartner(ForceId f) { return GetForceRecord(f).joint_operation.partner; }
inline void SetJointOpPartner(ForceId f, ForceId force) { GetForceRecord(f).joint_operation.partner = force; }
inline CityId GetJointOpTarget(ForceId f) { return GetForceRecord(f).joint_operation.target; }
inline void SetJointOpTarget(ForceId f, CityId city) { GetForceRecord(f).joint_operation.target = city; }
inline ForceId GetJointOpTargetOwner(ForceId f) { return GetForceRecord(f).joint_operation.target_owner; }
inline void SetJointOpTargetOwner(ForceId f, ForceId force) { GetForceRecord(f).joint_operation.target_owner = force; }
inline int GetJointOpMonths(ForceId f) { return GetForceRecord(f).joint_operation.months; }
inline void SetJointOpMonths(ForceId f, int value) { GetForceRecord(f).joint_operation.months = value; }
inline int DecrementJointOpMonths(ForceId f) { return LowerStock(GetForceRecord(f).joint_operation.months, 1); }
inline int GetForceGift(ForceId f) { return GetForceRecord(f).joint_operation.gift; }
inline void SetForceGift(ForceId f, int value) { GetForceRecord(f).joint_operation.gift = value; }
inline GiftKind GetForceGiftKind(ForceId f) { return GetForceRecord(f).joint_operation.gift_kind; }
inline void SetForceGiftKind(ForceId f, GiftKind kind) { GetForceRecord(f).joint_operation.gift_kind = kind; }
inline void ResetForceRequests(ForceId f) { GetForceRecord(f).joint_operation = {}; }

// Weapons

inline bool ForceKnowsWeapon(ForceId f, Weapon weapon) {
    return (GetForceRecord(f).known_weapons & GetWeaponBit(weapon)) != 0;
}
inline void AddForceWeapon(ForceId f, Weapon weapon) { GetForceRecord(f).known_weapons |= GetWeaponBit(weapon); }
inline ForceId GetDevPartner(ForceId f) { return GetForceRecord(f).development.partner; }
inline void SetDevPartner(ForceId f, ForceId force) { GetForceRecord(f).development.partner = force; }
inline Weapon GetForceDevWeapon(ForceId f) { return GetForceRecord(f).development.weapon; }
inline void SetForceDevWeapon(ForceId f, Weapon weapon) { GetForceRecord(f).development.weapon = weapon; }
inline int GetForceDevMonths(ForceId f) { return GetForceRecord(f).development.months; }
inline void SetForceDevMonths(ForceId f, int value) { GetForceRecord(f).development.months = value; }
inline int DecrementForceDevMonths(ForceId f) { return LowerStock(GetForceRecord(f).development.months, 1); }

// Aims and record

inline CityId GetForceRequestCity(ForceId f) { return GetForceRecord(f).request_city; }
inline void SetForceRequestCity(ForceId f, CityId city) { GetForceRecord(f).request_city = city; }
/// The stored objective itself, so that a progress report can mark it in place.
inline ForceObjective& GetForceObjective(ForceId f) { return GetForceRecord(f).objective; }
inline void SetForceObjective(ForceId f, const ForceObjective& objective) { GetForceRecord(f).objective = objective; }
/// Also forgets its victories and defeats.
void ResetForceObjective(ForceId f);
inline int GetForceVictories(ForceId f) { return GetForceRecord(f).victories; }
inline int IncrementForceVictories(ForceId f) { return ++GetForceRecord(f).victories; }
inline int GetForceDefeats(ForceId f) { return GetForceRecord(f).defeats; }
inline int IncrementForceDefeats(ForceId f) { return ++GetForceRecord(f).defeats; }

}  // namespace tessaral
