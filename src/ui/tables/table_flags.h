// What a caller may ask of any table: how it is left and reopened, and which columns it shows.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/records/bit_mask.h"

namespace tessaral {

enum class TableFlag : std::uint16_t {
    kNone = 0,
    /// The table cannot be cancelled, unless it has no row that could be chosen.
    kRequired = 0x0001,
    /// Opens as the last table of its kind was left: scrolled and sorted alike, with the earlier choice marked.
    kReopen = 0x0002,
    /// A click beside the table cancels it and goes on to the window there.
    kCancelByOutsideClick = 0x0100,
    /// The earlier choice starts marked. Rows among it that cannot be selected are locked in.
    kKeepMarks = 0x2000,
};
template <>
inline constexpr bool kIsBitMask<TableFlag> = true;

/// The columns of a table's short form. They appear in the order of their enumeration, after the name.
template <typename Column>
class ColumnSet {
public:
    constexpr ColumnSet() = default;
    constexpr ColumnSet(std::initializer_list<Column> columns) {
        for (const Column column : columns) bits_ |= Bit(column);
    }

    constexpr bool Contains(Column column) const { return (bits_ & Bit(column)) != 0; }
    constexpr ColumnSet With(ColumnSet more) const {
        more.bits_ |= bits_;
        return more;
    }

private:
    static constexpr std::uint32_t Bit(Column column) { return std::uint32_t{1} << static_cast<int>(column); }

    std::uint32_t bits_ = 0;
};

}  // namespace tessaral
