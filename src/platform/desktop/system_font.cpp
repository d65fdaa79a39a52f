/*
 * Turns UTF-8 text into glyphs and sets their dots in a bitmap. Measuring and drawing both take
 * the text apart through TakeGlyph, so they advance by the same amounts. One font, opened on first
 * use, serves both and keeps the glyphs it has loaded.
 */
#include "platform/desktop/system_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <bit>
#include <map>

#include "platform/desktop/handle.h"

namespace tessaral::platform {
namespace {

constexpr int kBaseline = 14;

// The defaults stand for a character without a glyph: no dots, and an advance of 8 pixels.
struct Glyph {
    int advance = kFontHeight / 2;
    std::vector<Point> dots;
};

char32_t CodePoint(std::string_view character) {
    constexpr int kBitsPerTrailByte = 6;
    constexpr unsigned kTrailMask = 0x3F;
    const auto lead = static_cast<unsigned char>(character.front());
    // The lead byte's leading ones count the character's bytes and are masked off: 0xE4 has three,
    // which leaves 4; the trail bytes 0xB8 and 0xAD make that 0x138, then 0x4E2D.
    char32_t code = lead & (0xFFU >> std::countl_one(lead));
    for (const char trail : character.substr(1)) code = code << kBitsPerTrailByte | (trail & kTrailMask);
    return code;
}

class Font {
public:
    Font() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) return;
        library_.reset(library);
        if (FT_New_Face(library, SYSTEM_FONT, 0, &face_) == 0) FT_Select_Size(face_, 0);
    }

    const Glyph& GlyphOf(std::string_view character) {
        const auto [entry, is_new] = glyphs_.try_emplace(CodePoint(character));
        // A failed load is kept as a blank glyph too, so it is not tried again.
        if (is_new) entry->second = Load(entry->first);
        return entry->second;
    }

private:
    Glyph Load(char32_t code) const {
        constexpr int kUnitsPerPixel = 64;
        if (face_ == nullptr || FT_Load_Char(face_, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return {};
        const FT_GlyphSlotRec& slot = *face_->glyph;
        Glyph glyph{.advance = static_cast<int>(slot.advance.x / kUnitsPerPixel)};
        for (int y = 0; y < static_cast<int>(slot.bitmap.rows); ++y) {
            for (int x = 0; x < static_cast<int>(slot.bitmap.width); ++x) {
                // One bit per pixel, the leftmost highest: x = 10 is bit 0x20 of byte 1.
                // bitmap_top counts up from the baseline, so a top of 12 puts the first row at y =
                // 2.
                const bool is_set = (slot.bitmap.buffer[y * slot.bitmap.pitch + x / 8] & (0x80 >> x % 8)) != 0;
                if (is_set) glyph.dots.push_back({slot.bitmap_left + x, kBaseline - slot.bitmap_top + y});
            }
        }
        return glyph;
    }

    Handle<FT_LibraryRec_, FT_Done_FreeType> library_;
    FT_Face face_ = nullptr;  // belongs to the library
    std::map<char32_t, Glyph> glyphs_;
};

const Glyph& TakeGlyph(std::string_view& text) {
    static Font font;
    const std::string_view character = FirstCharacter(text);
    text.remove_prefix(character.size());
    return font.GlyphOf(character);
}

}  // namespace

std::string_view FirstCharacter(std::string_view text) {
    // ASCII has no leading ones but still takes one byte. `text` must not be empty.
    return text.substr(0, std::max(1, std::countl_one(static_cast<unsigned char>(text.front()))));
}

int TextWidth(std::string_view text) {
    int width = 0;
    while (!text.empty()) width += TakeGlyph(text).advance;
    return width;
}

void DrawText(Bitmap& target, Point position, std::string_view text, Argb color) {
    while (!text.empty()) {
        const Glyph& glyph = TakeGlyph(text);
        for (const Point dot : glyph.dots) {
            const Point at{position.x + dot.x, position.y + dot.y};
            if (Bounds(target.size).Contains(at)) target.At(at.x, at.y) = color;
        }
        position.x += glyph.advance;
    }
}

}  // namespace tessaral::platform
