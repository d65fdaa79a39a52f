// The character renderer: walks Big5 text, keeps the text cursor and hands each glyph to a port.
//
// It obeys LF, CR, TAB (to the next multiple of 64 pixels) and three escapes: ESC, then C (foreground), B (background)
// or M (operation), then one hexadecimal digit. Its state lasts between calls, so a text may come in pieces.
#pragma once

#include <string_view>

#include "framework/base/geometry.h"
#include "framework/graphics/draw_state.h"
#include "framework/text/format.h"
#include "framework/text/glyphs.h"

namespace tessaral {

/// Where glyphs go. This base port draws them on the surface; drawing contexts and canvases have ports of their own.
class TextPort {
public:
    virtual ~TextPort() = default;

    /// `code` is a single byte or a Big5 code. A port may move the text cursor; the renderer advances it afterwards.
    virtual void DrawGlyph(Point position, int code);
};

TextPort& GetBaseTextPort();

/// Draws a glyph on the surface in the renderer's colours.
void DrawGlyphAt(Point position, const Glyph& glyph);

struct TextColors {
    int foreground = 15;
    int background = 0;
    DrawOperation operation = DrawOperation::kTransparent;
};

void SetTextColors(const TextColors& colors);
TextColors GetTextColors();

/// Sets the cursor, and the left margin to which a new line returns. Both are relative to the drawing origin.
void SetTextPosition(Point position);
/// The cursor alone, to read or to move.
Point& GetTextCursorRef();

inline constexpr int kDefaultLineHeight = 20;
void SetTextLineHeight(int height);

void PutChar(char byte, TextPort& port = GetBaseTextPort());

inline constexpr int kNoColumnLimit = 0x7FFF;

/// Renders the text, up to a NUL or until it has taken `column_limit` bytes (a TAB counts up to a multiple of 8), as
/// one screen update. Returns that count.
int PrintChars(std::string_view text, TextPort& port = GetBaseTextPort(), int column_limit = kNoColumnLimit);

/// 0..15, or -1 for a byte that is no hexadecimal digit.
int HexDigitValue(char byte);

}  // namespace tessaral
