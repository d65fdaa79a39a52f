// The pictures of the battle's icon menus.
#pragma once

#include <cstdint>

namespace tessaral {

/// Each value is the offset of a 32 by 16 picture in BTNGRP.JX.
enum class BattleIcon : std::uint16_t {
    kSkills = 0x4AC0,
    kUprising = 0x54C0,
    kNormalAttack = 0x61C0,
    kCombinedAttack = 0x62C0,
    kCharge = 0x63C0,
    kArrows = 0x64C0,
    kFireArrows = 0x65C0,
    kDuel = 0x66C0,
    kFireAttack = 0x67C0,
    kConfusion = 0x68C0,
    kInfighting = 0x69C0,
    kRestoreOrder = 0x6AC0,
    kHermitCure = 0x6BC0,
    kInspire = 0x6CC0,
    kHeal = 0x6DC0,
    kPrayForRain = 0x6EC0,
    kChangeWeather = 0x6FC0,
    kExtinguish = 0x70C0,
    kRockfall = 0x71C0,
    kDivination = 0x72C0,
    kAmbush = 0x73C0,
    kIllusion = 0x74C0,
    kSorcery = 0x75C0,
    kEncourage = 0x76C0,
    kWaterAttack = 0x77C0,
    kRouse = 0x78C0,
    kVolley = 0x79C0,
    kRapidAttack = 0x7AC0,
    kFacing = 0x7BC0,
    kFormation = 0x7CC0,
    kSpecialAttacks = 0x86C0,
    kPersuade = 0x9AC0,
    kSandfall = 0xA0C0,
};

}  // namespace tessaral
