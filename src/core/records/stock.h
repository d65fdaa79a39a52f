// Capped changes to a record's field, shared by the accessors.
#pragma once

#include <cstdint>

#include "framework/base/arithmetic.h"

namespace tessaral {

/// Adds up to the cap and gives the new value. The amount is unsigned, 16 bits wide unless the field is wider.
template <typename Field>
int RaiseStock(Field& field, int amount, int cap) {
    if constexpr (sizeof(Field) == sizeof(std::uint32_t)) {
        return field = AddCapped32(field, amount, cap);
    } else {
        return field = AddClamped(field, amount, cap);
    }
}

/// Subtracts down to 0 and gives the new value.
template <typename Field>
int LowerStock(Field& field, int amount) {
    if constexpr (sizeof(Field) == sizeof(std::uint32_t)) {
        return field = SubFloorZero32(field, amount);
    } else {
        return field = SubFloorZero(field, amount);
    }
}

}  // namespace tessaral
