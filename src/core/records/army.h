// One army of an invasion, from its choosing until it departs.
#pragma once

#include <cstdint>

#include "core/records/ids.h"

namespace tessaral {

enum class ArmySide : std::int8_t { kNone = -1, kDefender = 1, kDefenderAlly, kAttacker, kAttackerPartner };

constexpr int kMaxArmyOfficers = 10;
constexpr int kMaxAlliedArmyOfficers = 5;
constexpr int kMaxArmyProvisions = 50000;

struct ArmyRecord {
    ForceId force;
    CityId city;  ///< Where the battle will be.
    ArmySide side = ArmySide::kNone;
    OfficerList officers;
    int provisions = 0;
    OfficerId envoy;  ///< The defender's officer who went to ask an ally for help.
};

}  // namespace tessaral
