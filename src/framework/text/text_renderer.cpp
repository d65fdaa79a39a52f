/*
 * Feeds bytes one at a time through a small state machine and draws the characters that come out.
 * PrintChars calls PutChar for each byte; PutChar finishes what an earlier byte began or hands
 * over to StartCharacter, and a complete code goes to the port's DrawGlyph. The base port loads
 * the bitmap and draws it in the current colours. Cursor, margin, colours and any half-read
 * character or escape live in one state that all ports share, so each call continues where the
 * last one stopped.
 */
#include "framework/text/text_renderer.h"

#include <climits>
#include <utility>

#include "framework/base/arithmetic.h"
#include "framework/base/run_state.h"
#include "framework/graphics/draw_images.h"
#include "framework/graphics/surface.h"
#include "framework/text/big5.h"
#include "framework/text/text_layout.h"

namespace tessaral {
namespace {

constexpr int kTabColumns = 8;
constexpr int kTabPixels = kTabColumns * kNarrowGlyphWidth;
constexpr int kFirstLetterDigit = 10;

/// What the next byte is taken for.
enum class Expecting { kCharacter, kTrailByte, kEscapeLetter, kForeground, kBackground, kOperation };

struct TextState {
    Point cursor;
    int left_margin = 0;
    int line_height = kDefaultLineHeight;
    TextColors colors;
    Expecting expecting = Expecting::kCharacter;
    int lead_byte = 0;
};

RunState<TextState> state;

/// `spacing` is a power of two.
constexpr int NextTabStop(int position, int spacing) { return (position + spacing) & ~(spacing - 1); }

// The cursor is read again after the port returns, so if the port has moved it, the width is added
// to the new position.
void DrawAndAdvance(TextPort& port, int code, int width) {
    port.DrawGlyph(state->cursor, code);
    state->cursor.x += width;
}

void StartCharacter(char byte, TextPort& port) {
    if (IsBig5LeadByte(byte)) {
        state->lead_byte = WrapU8(byte);
        state->expecting = Expecting::kTrailByte;
    } else if (byte == kColorEscape) {
        state->expecting = Expecting::kEscapeLetter;
    } else if (byte == '\t') {
        // A cursor at 64 moves to 128, and so does one at 70. The stops count from x = 0, not from
        // the left margin.
        state->cursor.x = NextTabStop(state->cursor.x, kTabPixels);
    } else if (byte == '\n') {
        state->cursor = {state->left_margin, state->cursor.y + state->line_height};
    } else if (byte == '\r') {
        state->cursor.x = state->left_margin;
    } else {
        DrawAndAdvance(port, WrapU8(byte), kNarrowGlyphWidth);
    }
}

/// Any other byte is swallowed, and the escape goes on waiting for its letter.
Expecting AfterEscapeLetter(char letter) {
    if (letter == 'C') return Expecting::kForeground;
    if (letter == 'B') return Expecting::kBackground;
    return letter == 'M' ? Expecting::kOperation : Expecting::kEscapeLetter;
}

}  // namespace

void TextPort::DrawGlyph(Point position, int code) { DrawGlyphAt(position, LoadGlyph(code)); }

TextPort& GetBaseTextPort() {
    static TextPort port;
    return port;
}

void DrawGlyphAt(Point position, const Glyph& glyph) {
    // Escapes and SetTextColors only store the colours, so they are handed on here before each
    // glyph.
    SetTextColorsRaw(state->colors.operation, state->colors.foreground, state->colors.background);
    DrawMonoBitmap({position.x, position.y, glyph.width, kGlyphHeight}, glyph.cell);
}

void SetTextColors(const TextColors& colors) { state->colors = colors; }

TextColors GetTextColors() { return state->colors; }

// A lead byte or escape that still waits for its rest survives this call, and the next byte
// completes it.
void SetTextPosition(Point position) {
    state->cursor = position;
    state->left_margin = position.x;
}

Point& GetTextCursorRef() { return state->cursor; }

void SetTextLineHeight(int height) { state->line_height = height; }

void PutChar(char byte, TextPort& port) {
    // The state falls back to kCharacter first, so a case sets it only when more bytes must
    // follow.
    switch (std::exchange(state->expecting, Expecting::kCharacter)) {
        case Expecting::kCharacter: StartCharacter(byte, port); break;
        case Expecting::kTrailByte:
            DrawAndAdvance(port, state->lead_byte << CHAR_BIT | WrapU8(byte), kWideGlyphWidth);
            break;
        case Expecting::kEscapeLetter: state->expecting = AfterEscapeLetter(byte); break;
        case Expecting::kForeground: state->colors.foreground = HexDigitValue(byte); break;
        case Expecting::kBackground: state->colors.background = HexDigitValue(byte); break;
        case Expecting::kOperation: state->colors.operation = static_cast<DrawOperation>(HexDigitValue(byte)); break;
    }
}

// Counts bytes, not visible columns: a colour escape uses up 3 and a line feed 1. The limit may
// cut a two-byte character, whose lead byte then waits for the next call. A TAB can overshoot: at
// column 9 with a limit of 10, the result is 16.
int PrintChars(std::string_view text, TextPort& port, int column_limit) {
    const ScreenUpdateBatch batch;
    int columns = 0;
    for (const char byte : text) {
        if (byte == '\0' || columns >= column_limit) break;
        PutChar(byte, port);
        columns = byte == '\t' ? NextTabStop(columns, kTabColumns) : columns + 1;
    }
    return columns;
}

int HexDigitValue(char byte) {
    if (IsDigit(byte)) return byte - '0';
    if (byte >= 'A' && byte <= 'F') return byte - 'A' + kFirstLetterDigit;
    if (byte >= 'a' && byte <= 'f') return byte - 'a' + kFirstLetterDigit;
    return -1;
}

}  // namespace tessaral
