/*
 * Turns a Big5 code into the 1-based number of its glyph in the font file, by arithmetic on the
 * two bytes plus a short list of exceptions. Symbols and characters take separate ways, but both
 * start from the place in plain code order, with 157 cells to a lead byte. Codes outside both
 * ranges get kNoGlyphNumber.
 */
#include "framework/text/glyph_number.h"

#include <climits>

#include "framework/base/arithmetic.h"

namespace tessaral {
namespace {

constexpr int kCellsPerLead = 157;

/// A stretch of codes whose glyphs follow each other.
struct Zone {
    int first;
    int last;
    int offset;

    constexpr bool Contains(int code) const { return code >= first && code <= last; }
};

// The offset cancels the lead byte's share: for 0xA140, 157 x 161 - 25277 + cell 1 = 1. In code
// order the rare characters go on from the frequent ones: 0xC6A1 is 6086 and 0xC940 is 6087.
constexpr Zone kSymbols{0xA140, 0xA3FE, -25277};
constexpr Zone kFrequentCharacters{0xA440, 0xC6A1, -25064};
constexpr Zone kRareCharacters{0xC940, 0xF9D5, -25471};

constexpr int kFirstExchangedSymbol = 0xA1F6;
constexpr int kFirstSymbolAfterGap = 0xA3C0;
constexpr int kSymbolGap = 33;

/// A character that the font does not keep in code order, but just before another. The codes between shift by one.
struct MovedGlyph {
    int code;
    int before;
};

constexpr MovedGlyph kMovedGlyphs[] = {
    {0xC94A, 0xFDDD}, {0xDDFC, 0xFDDD}, {0xACFE, 0xAFD0}, {0xC3B9, 0xC3BB}, {0xBE52, 0xBBC8}, {0xC2CB, 0xC1AB},
    {0xC456, 0xC361}, {0xC9BE, 0xC96C}, {0xF268, 0xF466}, {0xCAF7, 0xC9ED}, {0xD77A, 0xDBA7}, {0xEBF1, 0xE8A3},
    {0xECDE, 0xE976}, {0xF0CB, 0xEB5B}, {0xF056, 0xEDAA}, {0xEEEB, 0xF163}, {0xF16B, 0xF375}, {0xF4B5, 0xF2C3},
    {0xF663, 0xF4FD}, {0xF9C4, 0xF977}, {0xF9C6, 0xF9D2},
};

/// 1..157 for the trail bytes that exist, else 0.
int CellOfTrail(int trail) {
    constexpr Zone kTrailZones[] = {{0x40, 0x7E, -0x3F}, {0xA1, 0xFE, -0x61}};
    for (const Zone& zone : kTrailZones) {
        if (zone.Contains(trail)) return trail + zone.offset;
    }
    return 0;
}

// A trail byte without a cell counts as 0, so 0xA57F shares 841 with 0xA4FE. A code between the
// zones yields its bare cell.
int NumberInCodeOrder(int code) {
    const int cell = CellOfTrail(WrapU8(code));
    for (const Zone& zone : {kSymbols, kFrequentCharacters, kRareCharacters}) {
        if (zone.Contains(code)) return kCellsPerLead * (code >> CHAR_BIT) + zone.offset + cell;
    }
    return cell;
}

// 0xA1F6 and 0xA1F7 trade the numbers 149 and 150. Past the gap, 0xA3E1 becomes 442 - 33 = 409,
// right after 0xA3BF with 408.
int SymbolNumber(int code) {
    const int number = NumberInCodeOrder(code);
    if (code == kFirstExchangedSymbol) return number + 1;
    if (code == kFirstExchangedSymbol + 1) return number - 1;
    return code >= kFirstSymbolAfterGap ? number - kSymbolGap : number;
}

int CharacterNumber(int code) {
    int place = code;
    for (const MovedGlyph& moved : kMovedGlyphs) {
        if (moved.code == code) place = moved.before;
    }
    // A moved code's own entry adds one below through `before <= place`, hence the 1 taken off
    // here. With every entry counted, 0xC3BA, 0xC3B9 and 0xC3BB get 5640, 5641 and 5642.
    int number = NumberInCodeOrder(place) - (place != code ? 1 : 0);
    for (const MovedGlyph& moved : kMovedGlyphs) {
        if (moved.before <= place) ++number;
        if (moved.code < place) --number;
    }
    return WrapU16(number);
}

}  // namespace

int Big5ToGlyphNumber(int code) {
    if (kSymbols.Contains(code)) return SymbolNumber(code);
    return code >= kFrequentCharacters.first && code <= kRareCharacters.last ? CharacterNumber(code) : kNoGlyphNumber;
}

}  // namespace tessaral
