/*
 * Counts the columns and lines of Big5 text and breaks it to a width, without drawing. Both
 * functions stop at a NUL and eat the text from the front through Take, which cannot run past the
 * end. MeasureText counts bytes and needs no knowledge of characters; WrapText looks for lead
 * bytes to keep pairs together.
 */
#include "framework/text/text_layout.h"

#include <algorithm>

#include "framework/text/big5.h"
#include "framework/text/format.h"

namespace tessaral {
namespace {

constexpr std::size_t kShortEscapeBytes = 2;
constexpr std::size_t kLongEscapeBytes = 3;
constexpr std::size_t kBig5Bytes = 2;

std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

/// Removes and returns `count` bytes, or as many as there are.
std::string_view Take(std::string_view& text, std::size_t count) {
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

// The third byte goes only if it is 0-9 or A-F: ESC, C, F loses three bytes, but ESC, C, G only
// two.
void DropEscape(std::string_view& text) {
    Take(text, kShortEscapeBytes);
    if (!text.empty() && (IsDigit(text.front()) || (text.front() >= 'A' && text.front() <= 'F'))) Take(text, 1);
}

}  // namespace

TextExtent MeasureText(std::string_view text) {
    TextExtent extent;
    int columns = 0;
    for (text = UpToNul(text); !text.empty();) {
        const char byte = text.front();
        if (byte == '\n' || byte == '\r') {
            Take(text, text.starts_with("\r\n") ? 2 : 1);
            ++extent.lines;
            columns = 0;
        } else if (byte == kContextEscape || byte == kColorEscape) {
            Take(text, byte == kContextEscape ? kShortEscapeBytes : kLongEscapeBytes);
        } else {
            Take(text, 1);
            extent.columns = std::max(extent.columns, ++columns);
        }
    }
    // Counts a last line that no break has closed: "a\nb" has 2 lines, "a\n" has 1 and an empty
    // text 0.
    if (columns > 0) ++extent.lines;
    return extent;
}

WrappedText WrapText(std::string_view text, int width) {
    WrappedText wrapped;
    int column = 0;
    const auto break_line = [&] {
        wrapped.text += '\n';
        ++wrapped.lines;
        column = 0;
    };
    for (text = UpToNul(text); !text.empty();) {
        if (text.front() == kContextEscape || text.front() == kColorEscape) {
            DropEscape(text);
            continue;
        }
        const std::size_t length = IsBig5LeadByte(text.front()) ? kBig5Bytes : 1;
        const std::string_view character = Take(text, length);
        // Half a character would swallow the first byte of whatever is printed next.
        if (character.size() < length) break;
        if (character == "\n") {
            break_line();
            continue;
        }
        // At width 5, a two-byte character at column 4 would reach 6, so it starts a new line.
        // Without the test for column > 0, a character wider than the width would leave an empty
        // line before it.
        if (column > 0 && column + static_cast<int>(length) > width) break_line();
        wrapped.text += character;
        column += static_cast<int>(length);
    }
    return wrapped;
}

}  // namespace tessaral
