/*
 * Builds the picture of a cell in memory from four quarters, numbered 0 and 1 above, 2 and 3
 * below. Each quarter is layered from the ground up in a plane block and then copied into the
 * image. The `CellLook` decides which layers appear, but a unit's formation, facing, side and
 * confusion are read from the battle's state at the time of drawing. The battle pictures must be
 * loaded first.
 */
#include "battle/view/cell_renderer.h"

#include "battle/art/effect_sheet.h"
#include "battle/art/rain_patterns.h"
#include "battle/art/unit_sheet.h"
#include "battle/rules/abilities.h"
#include "battle/state/units.h"
#include "battle/view/battle_pictures.h"
#include "ui/drawing/colours.h"

namespace tessaral {
namespace {

// The upper right quarter, the only one that carries the banner.
constexpr int kBannerQuarter = 1;
/// In the order of the sides.
constexpr std::array kSideColours{colour::kBlue, colour::kSlate, colour::kRed, colour::kTan};

// Counts from 0 at the defender, to match `kSideColours`.
int SideIndex(Side side) { return static_cast<int>(side) - static_cast<int>(Side::kDefender); }

void DrawGround(const BattlefieldTiles& tiles, Cell cell, int quarter, PlaneBlock& block) {
    for (int layer = 0; layer < kTileLayers; ++layer) {
        // Two tiles a side to each cell: for cell (4, 2), quarter 3 is the tile at (9, 5). Higher
        // layers cover lower ones.
        const int tile = tiles.At(layer, 2 * cell.x + quarter % 2, 2 * cell.y + quarter / 2);
        if (tile != kNoTile) BlitPlanesMasked32(TilePicture(layer, tile).In(GetBattlePictures().tiles), block);
    }
}

void DrawUnitQuarter(OfficerId officer, int quarter, bool flashed, PlaneBlock& block) {
    const ByteSpan sheet = GetBattlePictures().units;
    const Formation formation = GetUnitFormation(officer);
    const Facing facing = GetUnitFacing(officer);
    const ByteSpan sprite = UnitQuarterPicture(formation, facing, quarter).In(sheet);
    if (flashed) {
        BlitPlanesMaskedRecolour(sprite, block);
    } else {
        BlitPlanesMasked32(sprite, block);
    }
    // The sprites are drawn in the defender's colour.
    if (const Side side = GetUnitSide(officer); side != Side::kDefender) {
        // Painted after the sprite, so that the side's colour replaces the one drawn there, on a
        // flashed unit too.
        PaintMaskInColour(kSideColours[SideIndex(side)], UnitMaskPicture(formation, facing, quarter).In(sheet), block);
    }
}

PlaneBlock ComposeQuarter(const BattlefieldTiles& tiles, Cell cell, const CellLook& look, int quarter) {
    PlaneBlock block{};
    const auto overlay = [&](const SheetPicture& picture) {
        BlitPlanesMasked32(picture.At(quarter).In(GetBattlePictures().effects), block);
    };
    DrawGround(tiles, cell, quarter, block);
    // Shaded before the unit is drawn, so the ground dims but a unit on it stays clear.
    if (look.out_of_reach) ShadeCheckerboard16(block);
    if (look.depot) overlay(kEffectSheet["depot"]);
    if (!IsNoOfficer(look.unit)) {
        DrawUnitQuarter(look.unit, quarter, look.flashed, block);
        if (quarter == kBannerQuarter) {
            // Banners count the sides from 1, hence the + 1: the defender's is 1.
            const SheetPicture banner = BannerPicture(SideIndex(GetUnitSide(look.unit)) + 1, look.banner_phase);
            BlitPlanesMasked32(banner.In(GetBattlePictures().units), block);
        }
        if (IsUnitConfused(look.unit)) overlay(kEffectSheet["confused"]);
    }
    if (look.burning) overlay(kEffectSheet["burning"]);
    if (look.weather == Weather::kRain) PaintMaskInColour(colour::kSlate, kRainPattern, block);
    if (look.weather == Weather::kHeavyRain) PaintMaskInColour(colour::kSlate, kHeavyRainPatterns[quarter], block);
    if (look.marked) overlay(kEffectSheet["marker"]);
    // Comes last and so dims the whole cell, with its unit, rain and marker.
    if (look.out_of_skill_range) ShadeCheckerboard16(block);
    return block;
}

}  // namespace

CellImage ComposeCell(const BattlefieldTiles& tiles, Cell cell, const CellLook& look) {
    CellImage image{};
    for (int quarter = 0; quarter < kQuartersPerCell; ++quarter) {
        DrawGlyphToPlanes(ComposeQuarter(tiles, cell, look, quarter), quarter, image);
    }
    return image;
}

// The unit alone, without ground, banner or signs of its condition; what the sprite leaves open
// stays zero.
CellImage ComposeUnit(OfficerId officer) {
    CellImage image{};
    for (int quarter = 0; quarter < kQuartersPerCell; ++quarter) {
        PlaneBlock block{};
        DrawUnitQuarter(officer, quarter, /*flashed=*/false, block);
        DrawGlyphToPlanes(block, quarter, image);
    }
    return image;
}

}  // namespace tessaral
