// The attacks of one unit on another: which are open, and how each is fought out and shown.
#pragma once

#include <optional>
#include <vector>

#include "battle/presenter/input.h"
#include "battle/state/battle_state.h"

namespace tessaral {

/// In the order of `AttackKind`.
using AttackKinds = std::vector<AttackKind>;

bool HasAttackKind(const AttackKinds& kinds, AttackKind kind);

/// The attacks open to a unit that has not moved.
AttackKinds ListAvailableAttackKinds(OfficerId attacker, OfficerId target);
/// The attacks open after a move to the cell: never a combined one, and arrows only for mounted archers.
AttackKinds ListAttackKinds(OfficerId attacker, OfficerId target, Cell from);

/// Fights the attack out, with its defeats and experience. False only for a combined attack that nobody can join.
bool MakeAttack(AttackKind kind, OfficerId attacker, OfficerId target);

/// Lets the player pick one of the kinds, and makes the attack. False when he cancels.
bool ChooseAttackKind(OfficerId attacker, OfficerId target, const AttackKinds& kinds, Cancelling cancelling);

void MakeNormalAttack(OfficerId attacker, OfficerId target);
void MakeCharge(OfficerId attacker, OfficerId target);
void MakeArrowAttack(OfficerId attacker, OfficerId target);
void MakeFireArrowAttack(OfficerId attacker, OfficerId target);
bool MakeCombinedAttack(OfficerId attacker, OfficerId target);

/// The free cell behind the target, when today's charge would break through to it.
std::optional<Cell> FindBreakthroughCell(OfficerId attacker, OfficerId target);

/// One flight of arrows with its losses; nobody is defeated.
void ShootArrows(OfficerId shooter, OfficerId target, bool fire = false);
/// A unit with the skill shoots back at an enemy in its range, and may defeat him. True when it did.
bool ReturnFire(OfficerId attacked, OfficerId attacker);

int FireArrowChance(OfficerId shooter, OfficerId target);
/// Rolls that chance; on success the cell burns and the unit with it.
bool TrySetTargetOnFire(OfficerId shooter, OfficerId target);

/// 50 and a random part, for an attacker who is still on the field.
void GainAttackExperience(OfficerId attacker, int spread = 26);

/// A fight against a unit in a castle wears down the city's defence.
void DamageCityWall(OfficerId attacker, OfficerId target);

}  // namespace tessaral
