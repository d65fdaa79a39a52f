/*
 * Converts text at run time in both directions. `ToBig5` runs the same encoder as the compile-time
 * literals, while `ToUtf8` needs the opposite mapping and derives it from the same table, so the
 * two cannot drift apart.
 */
#include "framework/text/big5.h"

#include <vector>

namespace tessaral {
namespace {

constexpr std::size_t kPlaneSize = 0x10000;

char16_t UnicodeOfBig5(unsigned code) {
    // Built once, on the first call, and kept until the program ends.
    static const std::vector<char16_t> table = [] {
        std::vector<char16_t> inverse(kPlaneSize);
        for (std::size_t character = 0; character < kPlaneSize; ++character) {
            // Characters without a code all land in entry 0. That entry is never looked up, since
            // `ToUtf8` asks only for codes whose lead byte is 0x80 or more.
            inverse[kBig5OfUnicode[character]] = static_cast<char16_t>(character);
        }
        return inverse;
    }();
    return table[code];
}

// Writes two or three bytes, as ASCII is copied by the caller: U+4E00 becomes E4 B8 80.
void AppendUtf8(std::string& text, char16_t character) {
    if (character < 0x800) {
        text += static_cast<char>(0xC0 | character >> 6);
    } else {
        text += static_cast<char>(0xE0 | character >> 12);
        text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
    }
    text += static_cast<char>(0x80 | (character & 0x3F));
}

}  // namespace

std::optional<std::string> ToBig5(std::string_view utf8) {
    std::string big5;
    // A failure midway drops the bytes collected so far.
    if (!big5_detail::Encode(utf8, [&big5](char byte) { big5 += byte; })) return std::nullopt;
    return big5;
}

std::string ToUtf8(std::string_view big5) {
    std::string utf8;
    for (std::size_t at = 0; at < big5.size(); ++at) {
        const auto lead = static_cast<unsigned char>(big5[at]);
        if (lead < 0x80) {
            utf8 += big5[at];
            continue;
        }
        const bool has_trail = at + 1 < big5.size();
        const char16_t character = has_trail ? UnicodeOfBig5(lead << 8 | static_cast<unsigned char>(big5[at + 1])) : 0;
        if (character == 0) {
            // Only the lead byte is used up; the byte after it is read afresh, so an ASCII
            // character behind a stray lead byte survives.
            utf8 += '?';
        } else {
            AppendUtf8(utf8, character);
            ++at;
        }
    }
    return utf8;
}

}  // namespace tessaral
