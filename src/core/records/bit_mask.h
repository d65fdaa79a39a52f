// Set operations for enumerations whose enumerators are bits.
#pragma once

namespace tessaral {

/// Specialise as true to give an enumeration the operations below.
template <typename Enum>
inline constexpr bool kIsBitMask = false;

template <typename Enum>
concept BitMask = kIsBitMask<Enum>;

template <BitMask Mask>
constexpr Mask operator|(Mask a, Mask b) {
    return static_cast<Mask>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

template <BitMask Mask>
constexpr Mask& operator|=(Mask& a, Mask b) {
    return a = a | b;
}

template <BitMask Mask>
constexpr Mask Without(Mask set, Mask bits) {
    return static_cast<Mask>(static_cast<unsigned>(set) & ~static_cast<unsigned>(bits));
}

template <BitMask Mask>
constexpr bool HasAny(Mask set, Mask bits) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(bits)) != 0;
}

}  // namespace tessaral
