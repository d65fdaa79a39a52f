/*
 * Reads glyphs through FreeType and hands them on as 16-row bitmaps or, for the brush lettering,
 * as SVG path data. Each function keeps its faces in local statics, so a font is opened at the
 * first call and stays open until the program ends. A loaded glyph belongs to its face and is
 * overwritten by the next load, so PlaceInCell or PathWriter copies what is needed before the
 * function returns.
 */
#include "tools/fonts/free_fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace tessaral::tools {
namespace {

// A glyph's first row is the baseline less its bitmap_top: a narrow glyph that rises 10 pixels
// starts at row 13 - 10 = 3.
constexpr int kNarrowBaseline = 13;
constexpr int kWideBaseline = 14;
constexpr int kCellColumns = 16;
/// The collection's faces follow the stroke standards of China, Hong Kong and Taiwan, in this order.
constexpr int kTaiwanFace = 2;
/// How far below the top of an ideograph's square the baseline lies.
constexpr double kBrushAscent = 0.875;
/// Taiwan sets these in the middle of the square; the font puts them at the bottom or to the left.
constexpr std::u32string_view kCentredMarks = U"，。、．；：？！‧";

class Face {
public:
    explicit Face(const char* path, int index = 0) {
        if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, path, index, &face_) != 0) {
            throw std::runtime_error(std::string(path) + ": cannot open the font");
        }
        // A bitmap font has fixed sizes only, and one must be chosen before a glyph is loaded. A
        // scalable face gets no size, which is enough for FT_LOAD_NO_SCALE.
        if (!FT_IS_SCALABLE(face_)) FT_Select_Size(face_, 0);
    }
    // A copy would release the same library twice.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    // Releasing the library also discards the faces opened from it.
    ~Face() { FT_Done_FreeType(library_); }

    /// Null when the font lacks the character. Valid until the next call.
    FT_GlyphSlot Load(char32_t character, FT_Int32 flags) const {
        // Index 0 stands for the font's missing-glyph mark, which must not pass for the character.
        const FT_UInt index = FT_Get_Char_Index(face_, character);
        return index != 0 && FT_Load_Glyph(face_, index, flags) == 0 ? face_->glyph : nullptr;
    }
    int UnitsPerEm() const { return face_->units_per_EM; }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

// Expects one bit a pixel, with the highest bit leftmost. Column 10 of the bitmap is in byte 1
// under 0x80 >> 2; with left = 1 it becomes 0x8000 >> 11, or 0x0010. Pixels that fall outside the
// cell are dropped.
GlyphRows PlaceInCell(const FT_Bitmap& bitmap, int left, int top) {
    GlyphRows rows{};
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
        for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
            const bool set = (bitmap.buffer[y * bitmap.pitch + x / 8] & (0x80 >> x % 8)) != 0;
            const bool inside = top + y >= 0 && top + y < kGlyphRows && left + x >= 0 && left + x < kCellColumns;
            if (set && inside) rows[top + y] |= 0x8000 >> (left + x);
        }
    }
    return rows;
}

/// Collects an outline as SVG path data.
struct PathWriter {
    // The glyph's origin in the drawing, and the length there of one font unit.
    double x;
    double baseline;
    double scale;
    std::string path;

    static int Add(void* writer, const char* command, std::initializer_list<const FT_Vector*> points) {
        auto& self = *static_cast<PathWriter*>(writer);
        // A path must begin with a plain M. Later contours arrive as "ZM", which closes the one
        // before.
        self.path += self.path.empty() ? "M" : command;
        for (const FT_Vector* point : points) {
            // Font units count upwards from the baseline and SVG counts downwards, hence the
            // minus.
            self.path += std::to_string(self.x + self.scale * static_cast<double>(point->x)) + ' ' +
                         std::to_string(self.baseline - self.scale * static_cast<double>(point->y)) + ' ';
        }
        // Any other value would make FreeType stop the outline here.
        return 0;
    }
};

}  // namespace

std::optional<GlyphRows> NarrowGlyph(char32_t character, bool bold) {
    static const Face thin_face(SINGLE_BYTE_FONT);
    static const Face bold_face(BOLD_SINGLE_BYTE_FONT);
    const FT_GlyphSlot glyph = (bold ? bold_face : thin_face).Load(character, FT_LOAD_TARGET_MONO);
    if (glyph == nullptr) return std::nullopt;
    // The added column keeps bit 15 clear for a glyph whose own left bearing is 0.
    return PlaceInCell(glyph->bitmap, glyph->bitmap_left + 1, kNarrowBaseline - glyph->bitmap_top);
}

std::optional<GlyphRows> WideGlyph(char32_t character) {
    static const Face face(BITMAP_FONT);
    const FT_GlyphSlot glyph = face.Load(character, FT_LOAD_TARGET_MONO);
    if (glyph == nullptr) return std::nullopt;

    const int width = static_cast<int>(glyph->bitmap.width);
    const int height = static_cast<int>(glyph->bitmap.rows);
    const bool centred = kCentredMarks.find(character) != std::u32string_view::npos;
    // Greek letters and the like are proportional in this font.
    const int advance = static_cast<int>(glyph->advance.x / 64);
    // The 1 gives an odd spare column to the left side: a mark 3 wide starts at (17 - 3) / 2 = 7.
    // Other characters are centred by advance, so a full advance of 16 gives 0 and leaves the
    // place to the bearing.
    const int left = centred ? (kCellColumns + 1 - width) / 2 : (kCellColumns + 1 - advance) / 2 + glyph->bitmap_left;
    const int top = centred ? (kGlyphRows + 1 - height) / 2 : kWideBaseline - glyph->bitmap_top;

    // The outer max wins: 14 rows fit exactly from row 1, and a taller glyph also starts there and
    // loses what reaches row 15, which is cleared next.
    GlyphRows rows = PlaceInCell(glyph->bitmap, left, std::max(1, std::min(top, kGlyphRows - 1 - height)));
    rows.back() = 0;
    return rows;
}

std::optional<BrushGlyph> BrushOutline(char32_t character, double x, double y, double size) {
    static const Face face(BRUSH_FONT, kTaiwanFace);
    const FT_GlyphSlot glyph = face.Load(character, FT_LOAD_NO_SCALE);
    if (glyph == nullptr) return std::nullopt;

    using Vector = const FT_Vector*;
    // The members left out, shift and delta, are zero, so points arrive in plain font units.
    const FT_Outline_Funcs steps{
        .move_to = [](Vector to, void* writer) { return PathWriter::Add(writer, "ZM", {to}); },
        .line_to = [](Vector to, void* writer) { return PathWriter::Add(writer, "L", {to}); },
        .conic_to =
            [](Vector a, Vector to, void* writer) {
                return PathWriter::Add(writer, "Q", {a, to});
            },
        .cubic_to =
            [](Vector a, Vector b, Vector to, void* writer) {
                return PathWriter::Add(writer, "C", {a, b, to});
            },
    };
    // With size 100 and 1000 units to the em, the scale is 0.1 and the baseline lies 87.5 below y.
    PathWriter writer{x, y + kBrushAscent * size, size / face.UnitsPerEm(), {}};
    FT_Outline_Decompose(&glyph->outline, &steps, &writer);
    // No later move closes the last contour. A blank has no contours, so its path stays empty
    // while its advance still counts.
    if (!writer.path.empty()) writer.path += 'Z';
    return BrushGlyph{writer.path, writer.scale * static_cast<double>(glyph->advance.x)};
}

}  // namespace tessaral::tools
