// The small vocabulary of a battle: sides, camps, weather, wind, kinds of attack, and the ways a battle ends.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/records/army.h"

namespace tessaral {

/// The four armies, in the order of their turns.
using Side = ArmySide;
inline constexpr std::array kAllSides{Side::kDefender, Side::kDefenderAlly, Side::kAttacker, Side::kAttackerPartner};

enum class Camp : std::uint8_t { kDefenders, kAttackers };
inline constexpr std::array kBothCamps{Camp::kDefenders, Camp::kAttackers};

constexpr Camp GetSideCamp(Side side) { return side < Side::kAttacker ? Camp::kDefenders : Camp::kAttackers; }
constexpr Camp OtherCamp(Camp camp) { return camp == Camp::kDefenders ? Camp::kAttackers : Camp::kDefenders; }
constexpr Side MainSide(Camp camp) { return camp == Camp::kDefenders ? Side::kDefender : Side::kAttacker; }
constexpr Side AlliedSide(Camp camp) { return camp == Camp::kDefenders ? Side::kDefenderAlly : Side::kAttackerPartner; }
constexpr std::array<Side, 2> SidesOf(Camp camp) { return {MainSide(camp), AlliedSide(camp)}; }
constexpr bool IsMainSide(Side side) { return side == Side::kDefender || side == Side::kAttacker; }
constexpr bool IsAlliedSide(Side side) { return !IsMainSide(side); }
constexpr bool AreSidesFriendly(Side a, Side b) { return GetSideCamp(a) == GetSideCamp(b); }

enum class Weather : std::uint8_t { kClear, kOvercast, kRain, kHeavyRain };
constexpr int kWeatherCount = 4;

constexpr bool IsRainy(Weather weather) { return weather >= Weather::kRain; }

/// Named for where it blows from.
enum class Wind : std::uint8_t { kCalm, kSouth, kSouthWest, kWest, kNorthWest, kNorth, kNorthEast, kEast, kSouthEast };
constexpr int kWindCount = 9;

enum class BattleEndReason : std::uint8_t { kRulerDefeated, kWipedOut, kWithdrew, kCastlesTaken, kHeldOut };

enum class AttackKind : std::uint8_t { kNormal, kCharge, kArrows, kFireArrows, kCombined, kDuel };

enum class SpecialAttack : std::uint8_t { kSerpentSweep, kFireWall, kLightning, kMeteor };
constexpr int kSpecialAttackCount = 4;

/// The tricks that a computer unit can learn to see through, once it has been their target.
enum class Trick : std::uint8_t { kFireAttack, kConfusion, kInfighting, kAmbush, kVolley, kSandfall };

/// The day on which the defenders have held out.
constexpr int kBattleDays = 30;

std::string_view GetCampName(Camp camp);
std::string_view GetWeatherName(Weather weather);
std::string_view GetWindName(Wind wind);

}  // namespace tessaral
