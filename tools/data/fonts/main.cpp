// Writes the Big5 font ZIKU.16P and the user glyphs FONT.JX.
#include <utility>

#include "framework/text/big5.h"
#include "framework/text/glyph_number.h"
#include "tools/data/common/data_step.h"
#include "tools/data/common/files.h"
#include "tools/data/fonts/open_for_bold.h"
#include "tools/data/picture/lettering.h"
#include "tools/fonts/free_fonts.h"

namespace tessaral::tools {
namespace {

constexpr int kFirstIdeograph = 0xA440;
/// The symbols, the frequent characters and the rare ones.
constexpr std::pair<int, int> kBig5Zones[] = {{0xA140, 0xA3BF}, {kFirstIdeograph, 0xC67E}, {0xC940, 0xF9D5}};
/// Big5 has these two characters twice, and the font file gives their second codes the place of a symbol.
constexpr int kRepeatedCodes[] = {0xC94A, 0xDDFC};

constexpr std::u32string_view kUserGlyphs =
    U"甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥金木水火土春夏秋冬東西南北中"
    U"乾坤震巽坎離艮兌零壹貳參肆伍陸柒捌玖拾佰仟萬年月日時"
    U"○●◎△▲▽▼◇◆□■☆★↑↓←→↖↗↙↘＋－×÷＝※§♂♀";
static_assert(kUserGlyphs.size() == 92);

bool HasGlyphOfItsOwn(int code) {
    const int trail = code & 0xFF;
    const bool is_code = (trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE);
    return is_code && code != kRepeatedCodes[0] && code != kRepeatedCodes[1];
}

std::string TextOfCode(int code) {
    // Two numerals among the symbols repeat ordinary characters, and our code page table knows only those.
    if (code == 0xA2CC) return "十";
    if (code == 0xA2CE) return "卅";
    return ToUtf8(std::string{static_cast<char>(code >> 8), static_cast<char>(code)});
}

Bytes RowBytes(std::span<const std::uint16_t> rows) {
    Bytes bytes;
    for (const std::uint16_t row : rows) {
        bytes.push_back(static_cast<std::uint8_t>(row >> 8));
        bytes.push_back(static_cast<std::uint8_t>(row));
    }
    return bytes;
}

Bytes BuildBig5Font() {
    Bytes font(kFontGlyphCount * kFontGlyphBytes);
    for (const auto& [first, last] : kBig5Zones) {
        for (int code = first; code <= last; ++code) {
            if (!HasGlyphOfItsOwn(code)) continue;
            const std::string text = TextOfCode(code);
            const std::optional<GlyphRows> glyph = WideGlyph(CharactersOf(text).front());
            if (!glyph) throw DataError({"ZIKU.16P"}, "the bitmap font lacks " + text);
            const GlyphRows rows = code >= kFirstIdeograph ? OpenedForBold(*glyph) : *glyph;
            CopyBytes(RowBytes(std::span(rows).subspan(1, kGlyphRows - 2)),
                      MutableSlice(font, (Big5ToGlyphNumber(code) - 1) * kFontGlyphBytes));
        }
    }
    return font;
}

Bytes BuildUserGlyphs() {
    Bytes cells;
    for (const char32_t character : kUserGlyphs) {
        const Bytes cell = RowBytes(WideGlyph(character).value());
        cells.insert(cells.end(), cell.begin(), cell.end());
    }
    return cells;
}

void CompileFonts(const DataFolders& folders) {
    WriteBinaryFile(folders.game / "ZIKU.16P", BuildBig5Font());
    WriteBinaryFile(folders.game / "FONT.JX", BuildUserGlyphs());
}

}  // namespace
}  // namespace tessaral::tools

int main(int argc, char** argv) { return tessaral::tools::RunDataStep(argc, argv, tessaral::tools::CompileFonts); }
