// The steps that both camps' strategies are made of. A strategy is a chain of steps: each is true when the unit did
// something or chose to hold its ground, which ends the chain, and false when it does not apply.
#pragma once

#include <optional>

#include "battle/ai/formation_change.h"
#include "battle/state/grid.h"

namespace tessaral {

/// How far round a castle or an ally the two camps' strengths are compared.
constexpr int kSurroundings = 5;

/// The head of both chains: retreat, fire, wounds, and the skills that come before fighting.
bool AiSeeToOwnSafety(OfficerId unit, Cell castle);

/// Does what it can without leaving its cell, and is always true.
bool AiStandAndFight(OfficerId unit, std::optional<Stance> stance = std::nullopt);
/// Always true as well.
bool AiMoveOrStand(OfficerId unit, Cell goal, std::optional<Stance> stance = std::nullopt);

/// Steps between the ally and the enemy while the ruler is pressed.
bool AiEscortAlly(OfficerId unit, OfficerId ally);
/// An attacker in a bow formation keeps at bowshot.
bool AiShootFromRange(OfficerId unit, OfficerId target);
/// Closes with the enemy, or makes room beside him for a friend.
bool AiEngageTarget(OfficerId unit, OfficerId target);

/// Seeks the enemy out; with none in sight, makes for the castle.
bool AiAttackAsAttacker(OfficerId unit, Cell castle);

}  // namespace tessaral
