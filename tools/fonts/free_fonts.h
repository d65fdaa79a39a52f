// The glyphs of the three free fonts that the game's lettering is made from; docs/data/pictures.md names their
// licences. A font that cannot be opened throws std::runtime_error.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tessaral::tools {

inline constexpr int kGlyphRows = 16;

/// A cell of 16 rows; bit 15 is the leftmost pixel. The leftmost column stays clear, because the game's bold style
/// thickens strokes towards the left.
using GlyphRows = std::array<std::uint16_t, kGlyphRows>;

/// The character in the left 8 columns of a cell; nothing when the font lacks it.
std::optional<GlyphRows> NarrowGlyph(char32_t character, bool bold);

/// The character in rows 1 to 14 of a cell; nothing when the font lacks it.
std::optional<GlyphRows> WideGlyph(char32_t character);

struct BrushGlyph {
    std::string path;  ///< SVG path data.
    double advance = 0;
};

/// The brush-written character, `size` pixels high, with the top left corner of its square at (x, y).
std::optional<BrushGlyph> BrushOutline(char32_t character, double x, double y, double size);

}  // namespace tessaral::tools
