// Measuring and wrapping Big5 text. A column is one byte, which is drawn 8 pixels wide.
#pragma once

#include <string>
#include <string_view>

namespace tessaral {

/// Opens the renderer's colour escapes.
inline constexpr char kColorEscape = '\x1B';
/// Opens the escapes of the drawing contexts.
inline constexpr char kContextEscape = '\x1A';

struct TextExtent {
    int columns = 0;  ///< Of the longest line.
    int lines = 0;    ///< A line break at the very end opens no further line.
};

TextExtent MeasureText(std::string_view text);

struct WrappedText {
    std::string text;
    int lines = 1;
};

/// Breaks the text into lines of at most `width` columns, never inside a character, and drops its escapes.
WrappedText WrapText(std::string_view text, int width);

}  // namespace tessaral
