// Byte code under construction. This is where the traps of the encoding are kept out.
#pragma once

#include <compare>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/script/byte_code.h"
#include "framework/base/bytes.h"

namespace tessaral::tools::messages {

/// A message of the compiler's own making, which gets its number only when the sections are laid out.
enum class AuxiliaryId : int {};

class Code {
public:
    Code() = default;
    Code(std::initializer_list<int> bytes) : cells_(bytes) {}
    static Code Literal(int value);

    Code& Add(std::initializer_list<int> bytes);
    Code& Add(const Code& code);
    Code& AddReference(AuxiliaryId message);
    /// A whole expression, which what is added next must not continue.
    Code& AddExpression(const Code& expression);
    Code& AddText(std::string_view big5);
    Code& AddMarker(byte_code::Marker marker);
    Code& AddAssignment(int variable, const Code& expression);
    Code& AddIf(const Code& conditions, const Code& then, const Code& otherwise);

    std::size_t Size() const { return cells_.size(); }
    /// The message called, if the code is nothing but one call.
    std::optional<AuxiliaryId> AsSingleCall() const;
    /// The bytes, given the number of each auxiliary message.
    Bytes Link(std::span<const int> auxiliary_numbers) const;

    bool operator<(const Code& other) const { return cells_ < other.cells_; }

private:
    /// One for each byte. Those from 256 up stand for the low and high bytes of auxiliary messages' numbers.
    std::vector<int> cells_;
    bool starts_with_text_ = false;
    bool ends_with_expression_ = false;
};

}  // namespace tessaral::tools::messages
