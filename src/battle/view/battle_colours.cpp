/*
 * Fades the sixteen battle colours in, darkens them or flashes them. Each call builds them anew
 * from the season and the battle city, so no changed copy is kept between calls.
 * `ApplyBattleColours` therefore undoes a darkening.
 */
#include "battle/view/battle_colours.h"

#include <array>
#include <cstdint>

#include "battle/art/battle_palette.h"
#include "core/records/city.h"
#include "core/records/game_state.h"
#include "core/records/invasion.h"
#include "framework/graphics/palette.h"
#include "framework/timing/waits.h"
#include "ui/drawing/colours.h"
#include "ui/screen/palettes.h"

namespace tessaral {
namespace {

constexpr int kColourCount = 16;
constexpr std::uint8_t kFullLevel = 15;
constexpr int kFlashSteps = 3;
/// The glare has full red and green; its blue rises, so that it turns from yellow to white.
constexpr std::array<std::uint8_t, 5> kGlareBlues{3, 6, 9, 12, 15};

auto BuildBattleColours() { return BattleColours(ToNumber(GetSeason()), HasCitySeasonalColours(BattleCity())); }

}  // namespace

void ApplyBattleColours() { FadeToPalette(PaletteKind::k16Colours, BuildBattleColours()); }

void DarkenBattleColours() {
    auto colours = BuildBattleColours();
    // Halves the entries below `kInk` byte by byte. The index divided by the triplet size gives
    // the entry, by which navy is left out.
    for (int index = 0; index < colour::kInk * kBytesPerTriplet; ++index) {
        if (index / kBytesPerTriplet != colour::kNavy) colours[index] /= 2;
    }
    FadeToPalette(PaletteKind::k16Colours, colours);
}

void FlashBattleColours() {
    for (const std::uint8_t blue : kGlareBlues) {
        Bytes glare(kColourCount * kBytesPerTriplet, kFullLevel);
        // Blue is the first byte of a triplet; the other two stay at full level.
        for (int entry = 0; entry < kColourCount; ++entry) glare[entry * kBytesPerTriplet] = blue;
        SetGamePaletteRange(0, kColourCount, glare);
        WaitSteps(kFlashSteps);
        SetGamePaletteRange(0, kColourCount, BuildBattleColours());
        WaitSteps(kFlashSteps);
    }
}

}  // namespace tessaral
