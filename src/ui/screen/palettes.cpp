/*
 * Changes the screen's colours, at once or by a fade, in the 16-colour or the 256-colour form that
 * the screen mode asks for. Whole palettes pass through ChangeWholePalette, which sets the
 * component width around the change. The width is shared state and rests at 4 bits, which the two
 * range functions rely on when called directly. The season's palette is put together from a base
 * built at compile time and a block read from a file.
 */
#include "ui/screen/palettes.h"

#include <array>

#include "core/records/game_state.h"
#include "framework/files/game_files.h"
#include "framework/graphics/palette.h"
#include "framework/graphics/surface.h"
#include "ui/art/map_layout.h"
#include "ui/art/palette_rows.h"

namespace tessaral {
namespace {

using FullPalette = std::array<std::uint8_t, 256 * kBytesPerTriplet>;

constexpr int kFadeSteps = 16;
constexpr int kSixtiethsPerFadeStep = 1;
constexpr int kInterfaceColours = 16;
// Whole changes cover entries 0 to 254 and leave entry 255 as it was.
constexpr int kFullPaletteEntries = 255;
constexpr FullPalette kBlackPalette{};

/// The colours of the 256-colour map follow the interface's; the file holds those of each season.
constexpr std::string_view kMapPaletteFile = "A:PAL256.JX";
constexpr std::size_t kMapPaletteOffset = kFirstMapInk * kBytesPerTriplet;
constexpr std::size_t kMapPaletteBytes = kMapInkCount * kBytesPerTriplet;

/// The interface's colours in spring, then an even cube of 6 x 6 x 6 colours, then black.
constexpr FullPalette MakeBasePalette() {
    constexpr int kWidening = 16;
    constexpr int kCubeSide = 6;
    constexpr int kCubeStep = 48;
    FullPalette palette{};
    auto next = palette.begin();
    // Widens 0 to 15 into 0 to 240. The interface takes entries 0 to 15, the cube 16 to 231, and
    // the zeros left over 232 to 255.
    for (const int component : SeasonColours(0)) *next++ = static_cast<std::uint8_t>(component * kWidening);
    for (int colour = 0; colour < kCubeSide * kCubeSide * kCubeSide; ++colour) {
        // The three base-6 digits of the number, lowest first: colour 7 has the digits 1, 1, 0 and
        // becomes 48, 48, 0.
        for (const int level : {colour, colour / kCubeSide, colour / (kCubeSide * kCubeSide)}) {
            *next++ = static_cast<std::uint8_t>(level % kCubeSide * kCubeStep);
        }
    }
    return palette;
}

constexpr FullPalette kBasePalette = MakeBasePalette();

PaletteKind ScreenPaletteKind() { return Is400LineMode() ? PaletteKind::k16Colours : PaletteKind::k256Colours; }

/// Calls `change(first, count, triplets)` with the count and the component width of the palette's kind.
template <typename Change>
void ChangeWholePalette(PaletteKind kind, ByteSpan palette, Change change) {
    const bool full = kind == PaletteKind::k256Colours;
    SetPaletteComponentWidth(full ? ComponentWidth::k8Bits : ComponentWidth::k4Bits);
    change(0, full ? kFullPaletteEntries : kInterfaceColours, palette);
    // Without this, later range changes with components of 0 to 15 would be taken as 8-bit values
    // and come out almost black.
    SetPaletteComponentWidth(ComponentWidth::k4Bits);
}

}  // namespace

void SetGamePaletteRange(int first, int count, ByteSpan triplets) { SetPaletteEntries(first, count, triplets); }

void FadeGamePaletteRange(int first, int count, ByteSpan triplets) {
    FadePaletteToTable(first, count, triplets, kFadeSteps, kSixtiethsPerFadeStep);
}

void FadeToPalette(PaletteKind kind, ByteSpan palette) { ChangeWholePalette(kind, palette, FadeGamePaletteRange); }

void FadeToBlack() { FadeToPalette(ScreenPaletteKind(), kBlackPalette); }

// Ignores the screen mode, unlike FadeToBlack.
void FadeAllColoursToBlack() { FadeToPalette(PaletteKind::k256Colours, kBlackPalette); }

void SetBlackPalette() { ChangeWholePalette(ScreenPaletteKind(), kBlackPalette, SetGamePaletteRange); }

void FadeToSeasonPalette() {
    const int season = ToNumber(GetSeason());
    if (Is400LineMode()) {
        FadeToPalette(PaletteKind::k16Colours, SeasonColours(season));
        return;
    }
    FullPalette palette = kBasePalette;
    // Each season's block has the same size, so the season number picks the offset. If the read
    // fails, the base colours stay in these entries and the fade still takes place.
    if (const auto map_colours = ReadFileRange(kMapPaletteFile, season * kMapPaletteBytes, kMapPaletteBytes)) {
        CopyBytes(*map_colours, MutableSlice(palette, kMapPaletteOffset));
    }
    FadeToPalette(PaletteKind::k256Colours, palette);
}

void ClearGameScreen() { ClearSurface(); }

}  // namespace tessaral
