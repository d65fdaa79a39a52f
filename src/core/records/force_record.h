// What the game knows about one force. Rules go through the accessors of force.h.
#pragma once

#include <array>
#include <cstdint>

#include "core/records/ids.h"
#include "core/records/objective.h"
#include "core/records/weapons.h"

namespace tessaral {

/// What one force gives or promises to another.
enum class GiftKind : std::uint8_t { kGold, kProvisions, kItem };

constexpr int kMaxReputation = 1000;
constexpr int kMaxPrestige = 1000;
constexpr int kMaxGold = 3'000'000;
constexpr int kMaxProvisions = 3'000'000;
constexpr int kMaxHostility = 100;

/// Another force's promise to join an attack.
struct JointOperation {
    ForceId partner;
    CityId target;
    ForceId target_owner;     ///< When the promise was made.
    std::uint8_t months = 0;  ///< 0..3
    GiftKind gift_kind = GiftKind::kGold;
    std::uint16_t gift = 0;  ///< The partner's reward: an amount, or a treasure's number.

    bool operator==(const JointOperation&) const = default;
};

struct JointDevelopment {
    ForceId partner;
    Weapon weapon = Weapon::kNone;
    std::uint8_t months = 0;  ///< 0..63

    bool operator==(const JointDevelopment&) const = default;
};

/// A force exists while it has a ruler.
struct ForceRecord {
    OfficerId ruler;
    OfficerId advisor;
    std::uint16_t soldier_hundreds = 0;  ///< As of the start of the month.
    bool emperor = false;
    std::uint8_t known_weapons = 0;  ///< See GetWeaponBit.
    std::uint16_t reputation = 0;
    std::uint32_t gold = 0;
    std::uint32_t provisions = 0;
    CityId first_city;
    ForceId main_enemy;
    std::array<std::uint8_t, kForceCount> hostility{};
    JointOperation joint_operation;
    JointDevelopment development;
    std::uint8_t commands_left = 0;
    CityId request_city;  ///< The city that it has undertaken to conquer by next July.
    ForceObjective objective;
    std::uint16_t victories = 0;
    std::uint16_t defeats = 0;

    bool operator==(const ForceRecord&) const = default;
};

}  // namespace tessaral
