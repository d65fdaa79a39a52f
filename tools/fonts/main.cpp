// write_ascii_font HEADER: writes the game's built-in 8 x 16 font as a C++ header.
#include <exception>
#include <fstream>
#include <iostream>

#include "tools/command_line/command_line.h"
#include "tools/fonts/free_fonts.h"

namespace tessaral::tools {
namespace {

constexpr const char* kUsage = R"(usage: write_ascii_font HEADER
Writes the game's built-in 8 x 16 font of the 256 byte values into HEADER.
)";

constexpr int kByteValues = 256;

/// ASCII and Latin-1; the high bytes that are neither show as a mark, so that a stray one can be seen.
/// The game thickens only its Chinese glyphs, so these are bold to begin with.
GlyphRows GlyphOfByte(int byte) {
    if (byte <= ' ' || byte == 0x7F) return {};
    const bool stray = byte >= 0x80 && byte <= 0xA0;
    return NarrowGlyph(stray ? U'¤' : static_cast<char32_t>(byte), true).value_or(GlyphRows{});
}

void WriteHeader(std::ostream& out) {
    out << "// Written by write_ascii_font. One byte a row, bit 7 leftmost.\n"
           "#pragma once\n\n#include <array>\n#include <cstdint>\n\nnamespace tessaral {\n\n"
           "inline constexpr std::array<std::array<std::uint8_t, 16>, 256> kAsciiFontRows = {{\n";
    for (int byte = 0; byte < kByteValues; ++byte) {
        out << "    {";
        for (const int row : GlyphOfByte(byte)) out << (row >> 8) << ',';
        out << "},\n";
    }
    out << "}};\n\n}  // namespace tessaral\n";
}

}  // namespace
}  // namespace tessaral::tools

int main(int argc, char** argv) try {
    tessaral::tools::CommandLine line(argc, argv, tessaral::tools::kUsage);
    if (!line.Read(1, 1)) return line.Status();
    std::ofstream out(line.Arguments()[0]);
    tessaral::tools::WriteHeader(out);
    return out.flush() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
