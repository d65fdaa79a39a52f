/*
 * Supplies glyph bitmaps from the font file held in memory, from a built-in single-byte table, and
 * from cells that callers store under user codes. LoadGlyph chooses between the first two by the
 * lead byte; user glyphs are reached only through SetUserGlyph and GetGlyphBitmap. Bold is worked
 * into the returned copy of a Big5 glyph, so a change of style affects later loads only.
 */
#include "framework/text/glyphs.h"

#include <climits>
#include <string_view>
#include <utility>

#include "framework/base/arithmetic.h"
#include "framework/base/run_state.h"
#include "framework/files/game_files.h"
#include "framework/text/ascii_font_data.h"
#include "framework/text/big5.h"
#include "framework/text/glyph_number.h"

namespace tessaral {
namespace {

constexpr std::string_view kFontFileName = "A:ZIKU.16P";
constexpr std::size_t kWideRowBytes = 2;

constexpr int kUserGlyphPages = 2;
constexpr int kUserGlyphsPerPage = 94;

Bytes font;
RunState<GlyphStyle> glyph_style{GlyphStyle::kNormal};
std::array<std::array<GlyphCell, kUserGlyphsPerPage>, kUserGlyphPages> user_glyphs{};

// The last code, 0x777E, is page 1 and slot 0x7E - 0x21 = 93.
GlyphCell* FindUserGlyph(int code) {
    const int page = (code >> CHAR_BIT) - (kFirstUserGlyphCode >> CHAR_BIT);
    const int slot = WrapU8(code) - WrapU8(kFirstUserGlyphCode);
    const bool exists = page >= 0 && page < kUserGlyphPages && slot >= 0 && slot < kUserGlyphsPerPage;
    return exists ? &user_glyphs[page][slot] : nullptr;
}

}  // namespace

bool OpenFontFile() {
    font = ReadWholeFile(kFontFileName).value_or(Bytes());
    return font.size() >= kFontGlyphCount * kFontGlyphBytes;
}

void CloseFontFile() { font = Bytes(); }

Glyph LoadGlyph(int code) {
    if (IsBig5LeadByte(code >> CHAR_BIT)) return {LoadBig5Glyph(code), kWideGlyphWidth};
    return {LoadSingleByteGlyph(code), kNarrowGlyphWidth};
}

GlyphCell LoadBig5Glyph(int code) {
    // An empty font is tried again at each Big5 glyph, also after CloseFontFile.
    if (font.empty()) OpenFontFile();
    Glyph glyph{.width = kWideGlyphWidth};
    const int number = Big5ToGlyphNumber(code);
    // A file that is too short still serves the glyphs it holds whole. kNoGlyphNumber ends far
    // past a full-sized file, which leaves the cell blank. The copy starts at byte 2, so rows 0
    // and 15 stay empty.
    if (number >= 1 && number * kFontGlyphBytes <= font.size()) {
        CopyBytes(Slice(font, (number - 1) * kFontGlyphBytes, kFontGlyphBytes),
                  MutableSlice(glyph.cell, kWideRowBytes));
    }
    ApplyBoldStyle(glyph);
    return glyph.cell;
}

// Ignores the style; a caller that wants a bold narrow glyph applies ApplyBoldStyle itself.
GlyphCell LoadSingleByteGlyph(int byte) {
    GlyphCell cell{};
    CopyBytes(kAsciiFontRows[WrapU8(byte)], cell);
    return cell;
}

GlyphStyle SetGlyphStyle(GlyphStyle style) { return std::exchange(*glyph_style, style); }

void ApplyBoldStyle(Glyph& glyph) {
    if (*glyph_style != GlyphStyle::kBold) return;
    // Going upwards, a left byte reads its right neighbour before that one is thickened: the row
    // 0x00 0x80 becomes 0x01 0x80.
    for (std::size_t at = 0; at < glyph.cell.size(); ++at) {
        const bool is_left_half = glyph.width == kWideGlyphWidth && at % kWideRowBytes == 0;
        const int from_right_half = is_left_half ? glyph.cell[at + 1] >> (CHAR_BIT - 1) : 0;
        glyph.cell[at] |= static_cast<std::uint8_t>(glyph.cell[at] << 1 | from_right_half);
    }
}

void SetUserGlyph(int code, ByteSpan cell) {
    if (GlyphCell* slot = FindUserGlyph(code)) CopyBytes(cell, *slot);
}

GlyphCell GetGlyphBitmap(int code) {
    const GlyphCell* slot = FindUserGlyph(code);
    return slot != nullptr ? *slot : GlyphCell{};
}

}  // namespace tessaral
