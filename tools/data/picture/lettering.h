// Chinese and Latin texts as pictures. Texts are UTF-8; a character that the font lacks is an error at `source`.
#pragma once

#include <string>
#include <string_view>

#include "tools/data/common/data_error.h"
#include "tools/data/picture/image.h"

namespace tessaral::tools {

struct CaptionStyle {
    bool bold = false;
    int gap = 0;  ///< Further pixels between characters; may be negative.
};

/// One line in the game's own fonts: 16 high, 16 wide for each Chinese character and 8 for each ASCII one.
Image Caption(std::string_view text, ColourNumber colour, CaptionStyle style = {}, const SourcePlace& source = {});

struct BrushLine {
    std::string path;  ///< SVG path data, with the line's top left corner at the origin.
    double width = 0;
};

/// One line, or one column, of brush writing whose characters are `size` pixels high and `gap` pixels apart.
BrushLine BrushWriting(std::string_view text, double size, double gap, bool vertical, const SourcePlace& source);

std::u32string CharactersOf(std::string_view text);

}  // namespace tessaral::tools
