// The one way from the UTF-8 of our sources to the Big5 (code page 950) that the game stores and draws.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "framework/text/code_page_table.h"

namespace tessaral {

namespace big5_detail {

/// Hands each Big5 byte of the text to `put`. False for malformed UTF-8 or a character that the code page lacks.
template <typename Put>
constexpr bool Encode(std::string_view utf8, Put put) {
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at++]);
        if (lead < 0x80) {
            put(static_cast<char>(lead));
            continue;
        }
        if (lead < 0xC0 || lead >= 0xF0) return false;
        unsigned character = lead & 0x1F;
        for (int trailing = lead < 0xE0 ? 1 : 2; trailing > 0; --trailing) {
            if (at == utf8.size() || (utf8[at] & 0xC0) != 0x80) return false;
            character = character << 6 | (utf8[at++] & 0x3F);
        }
        const unsigned code = kBig5OfUnicode[character];
        if (code == 0) return false;
        put(static_cast<char>(code >> 8));
        put(static_cast<char>(code));
    }
    return true;
}

/// Not constexpr, so that reaching it fails the build with this name in the message.
void CharacterIsNotInCodePage950();

template <std::size_t N>
struct Literal {
    std::array<char, N> bytes{};
    std::size_t size = 0;

    consteval Literal(const char (&utf8)[N]) {  // NOLINT(google-explicit-constructor)
        if (!Encode({utf8, N - 1}, [this](char byte) { bytes[size++] = byte; })) CharacterIsNotInCodePage950();
    }
};

}  // namespace big5_detail

/// `"確認"_big5` is the text in Big5, converted while compiling. A zero byte follows it.
template <big5_detail::Literal Text>
constexpr std::string_view operator""_big5() {
    return {Text.bytes.data(), Text.size};
}

/// Whether the byte opens a two-byte character.
constexpr bool IsBig5LeadByte(int byte) { return (byte & 0xFF) >= 0xA1 && (byte & 0xFF) <= 0xFE; }

/// "０" to "９"; empty for any other number.
constexpr std::string_view FullWidthDigit(int digit) {
    constexpr std::string_view kDigits = "０１２３４５６７８９"_big5;
    return digit >= 0 && digit <= 9 ? kDigits.substr(2 * static_cast<std::size_t>(digit), 2) : std::string_view{};
}

/// Nothing when the text holds a character that the code page lacks.
std::optional<std::string> ToBig5(std::string_view utf8);

/// Bytes that form no character become '?'.
std::string ToUtf8(std::string_view big5);

}  // namespace tessaral
