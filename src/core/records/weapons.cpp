/*
 * Gives each weapon type its Big5 display name.
 */
#include "core/records/weapons.h"

#include "core/records/ids.h"
#include "framework/text/big5.h"

namespace tessaral {

std::string_view GetWeaponName(Weapon weapon) {
    // The order must match Weapon, whose last value, kCatapult, bounds the lookup below.
    static constexpr std::string_view kNames[] = {"士兵"_big5,   "戰車"_big5, "鎧甲"_big5,  "連弩"_big5,
                                                  "強騎兵"_big5, "樓船"_big5, "投石車"_big5};
    return weapon <= Weapon::kCatapult ? kNames[ToNumber(weapon)] : "";
}

}  // namespace tessaral
