// The weapon types that two forces develop together. Each strengthens one formation.
#pragma once

#include <cstdint>
#include <string_view>

namespace tessaral {

enum class Weapon : std::uint8_t {
    kNone,               // 士兵: plain soldiers
    kChariot,            // 戰車
    kArmour,             // 鎧甲
    kRepeatingCrossbow,  // 連弩
    kHeavyCavalry,       // 強騎兵
    kTowerShip,          // 樓船
    kCatapult,           // 投石車
};

constexpr Weapon kAllWeapons[] = {Weapon::kChariot,      Weapon::kArmour,    Weapon::kRepeatingCrossbow,
                                  Weapon::kHeavyCavalry, Weapon::kTowerShip, Weapon::kCatapult};

/// The weapon's bit in a force's set of known weapons; plain soldiers have none.
constexpr unsigned GetWeaponBit(Weapon weapon) {
    return weapon >= Weapon::kChariot && weapon <= Weapon::kCatapult ? 1u << (static_cast<int>(weapon) - 1) : 0;
}

std::string_view GetWeaponName(Weapon weapon);

}  // namespace tessaral
