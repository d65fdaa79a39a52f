// Two allies agree to develop a weapon. The calendar counts the months down and completes it.
#pragma once

#include <optional>
#include <vector>

#include "strategy/rules/proposal.h"

namespace tessaral {

inline constexpr int kJointDevelopmentVigour = 50;

/// Their alliance must last as long.
constexpr int WeaponDevMonths(Weapon weapon) { return 6 * ToNumber(weapon); }
/// In gold, for each of the two.
constexpr int WeaponDevCost(Weapon weapon) { return 4500 * ToNumber(weapon); }

/// The simplest that the force does not know.
std::optional<Weapon> NextNewWeapon(ForceId force);
/// The allies whose treaty lasts long enough for the weapon.
ForceList ListDevelopmentPartners(ForceId force, Weapon weapon);
/// Those that are new to the force, that it can pay for, and that would be ready before the alliance ends.
std::vector<Weapon> ListDevelopableWeapons(ForceId force, ForceId partner);

bool ComputerAcceptsJointDevelopment(const DiplomacyProposal& proposal);
void ConcludeJointDevelopment(ForceId proposer, const DiplomacyProposal& proposal, bool accepted);

}  // namespace tessaral
