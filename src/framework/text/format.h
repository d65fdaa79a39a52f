// The printf-style formatter behind every number and name in the game's texts, and its counterpart that reads a number.
//
// A conversion is %[flags][width][.precision][size]letter, with the letters d i u o x X c s. Beside the usual flags
// (- + 0 blank #) there is "=", which centres. Widths count bytes, which for Big5 text are 8-pixel columns.
//
// Formats may come from data files, so arguments are typed and counted: a conversion whose argument is missing or of
// the wrong kind prints nothing, and the result is cut at `kMaxFormattedLength`.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tessaral {

inline constexpr std::size_t kMaxFormattedLength = 4096;

/// A number or a text. A text is only referred to, and must outlive the call.
class FormatArgument {
public:
    template <std::integral Number>
    FormatArgument(Number number) : value_(static_cast<std::int64_t>(number)) {}
    FormatArgument(std::string_view text) : value_(text) {}
    FormatArgument(const std::string& text) : value_(std::string_view(text)) {}
    FormatArgument(const char* text) : value_(std::string_view(text != nullptr ? text : "")) {}

    /// Each is null when the argument is of the other kind.
    const std::int64_t* AsNumber() const { return std::get_if<std::int64_t>(&value_); }
    const std::string_view* AsText() const { return std::get_if<std::string_view>(&value_); }

private:
    std::variant<std::int64_t, std::string_view> value_;
};

/// Numbers print at their full value. Only a negative one under an unsigned letter wraps: at 16 bits, or 32 with "l".
std::string FormatWithArguments(std::string_view format, std::span<const FormatArgument> arguments);

/// Format("%=8s%5u", name, gold).
template <typename... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatWithArguments(format, list);
}

/// Reads a signed decimal, an octal ("012") or a hexadecimal ("0x1F") 16-bit number. Nothing is validated.
int TextToInt(std::string_view text);

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace tessaral
