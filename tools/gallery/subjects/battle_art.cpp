/*
 * Draws the battle's pictures from the game's own sheets: battlefields pieced together from layers
 * of tiles, units put together from quarters, and the info bar and effects as plain contact
 * sheets. Images hold colour numbers and meet a palette only when a page is written, so a field is
 * drawn once and written in every climate. The two subjects at the end register the drawing
 * functions by name, and no sheet is loaded until one of them is run.
 */
#include <string>

#include "battle/art/battle_palette.h"
#include "battle/art/effect_sheet.h"
#include "battle/art/info_bar_sheet.h"
#include "battle/art/tile_sheet.h"
#include "battle/art/unit_sheet.h"
#include "framework/files/game_files.h"
#include "framework/files/lz_archive.h"
#include "tools/data/picture/compose.h"
#include "tools/data/picture/decode.h"
#include "tools/gallery/gallery.h"

namespace tessaral::tools {
namespace {

// The name ends the page's file name; the other two choose the colours.
struct Climate {
    const char* name;
    int season;
    bool northern;
};

constexpr Climate kClimates[] = {{"spring", 0, true}, {"summer", 1, true},           {"autumn", 2, true},
                                 {"winter", 3, true}, {"southern_summer", 1, false}, {"southern_winter", 3, false}};
constexpr ColourNumber kSideColours[] = {colour::kBlue, colour::kSlate, colour::kRed, colour::kTan};
constexpr int kFieldsPerPage = 4;

// Every climate starts from the same default palette, and season and north or south act only
// through BattleColours.
Palette PaletteOf(const Climate& climate) {
    Palette palette = Palette::OfSeason();
    palette.SetStoredTriplets(BattleColours(climate.season, climate.northern), 4);
    return palette;
}

Image PictureIn(const Bytes& sheet, const SheetPicture& picture) {
    return Decode(picture.In(sheet), picture.width, picture.height, picture.form);
}

Image DrawField(const BattlefieldTiles& tiles, const Bytes& sheet) {
    Image image(kTileColumns * kQuarterPixels, kTileRows * kQuarterPixels);
    // Layers are drawn from 0 upwards, so a later one lies over the earlier ones.
    for (int layer = 0; layer < kTileLayers; ++layer) {
        for (int row = 0; row < kTileRows; ++row) {
            for (int column = 0; column < kTileColumns; ++column) {
                const int tile = tiles.At(layer, column, row);
                // An empty place keeps what the lower layers drew there.
                if (tile == kNoTile) continue;
                Overlay(image, PictureIn(sheet, TilePicture(layer, tile)), column * kQuarterPixels,
                        row * kQuarterPixels);
            }
        }
    }
    return image;
}

/// Every field in every climate, four to a page.
void AddFields(const Gallery& gallery) {
    const Bytes sheet = LoadLzEntry("HEXGRP.JX", 0);
    const int width = kMapColumns * kCellPixels + kQuarterPixels;
    const int height = kMapRows * kCellPixels + kQuarterPixels;
    // Fields are numbered from 1, and a page is named after its first field: 1, 5, 9 and so on.
    for (int first = 1; first <= kCityCount; first += kFieldsPerPage) {
        Image page(2 * width, 2 * height);
        // The second test ends the last page early when fewer than four fields remain; the rest of
        // it stays blank.
        for (int i = 0; i < kFieldsPerPage && first + i <= kCityCount; ++i) {
            // Field i = 3 goes to column 3 % 2 = 1 and row 3 / 2 = 1, the lower right.
            Paste(page, DrawField(LoadBattlefield(CityId(first + i)).tiles, sheet), i % 2 * width, i / 2 * height);
        }
        for (const Climate& climate : kClimates) {
            gallery.AddPage("battlefields_from_" + std::to_string(first) + '_' + climate.name, page,
                            PaletteOf(climate));
        }
    }
    gallery.AddContactSheets("battle_tiles", DecodeSheet(kTileSheet, sheet), 2, PaletteOf(kClimates[0]));
}

/// A column for each formation and a row for each facing, which also stands for a side.
Image DrawUnits(const Bytes& sheet) {
    // Leaves 4 pixels between neighbouring units.
    constexpr int kSpacing = kCellPixels + 4;
    Image page(kFormationCount * kSpacing, 4 * kSpacing, colour::kGrey);
    for (int column = 0; column < kFormationCount; ++column) {
        for (int row = 0; row < 4; ++row) {
            Image unit(kCellPixels, kCellPixels);
            for (int quarter = 0; quarter < kQuartersPerCell; ++quarter) {
                const SheetPicture picture =
                    UnitQuarterPicture(static_cast<Formation>(column), kAllFacings[row], quarter);
                // Quarters run left to right and then down: 0 and 1 form the top, 2 and 3 the
                // bottom.
                Paste(unit, PictureIn(sheet, picture), quarter % 2 * kQuarterPixels, quarter / 2 * kQuarterPixels);
            }
            // The sheet's blue gives way to the side's colour. This comes before the banner is
            // laid on, so that the banner keeps its own colours.
            unit = Recoloured(unit, {{colour::kBlue, kSideColours[row]}});
            // Banners count sides from 1, while rows count from 0. The remainder takes the banner
            // through its phases from column to column.
            Overlay(unit, PictureIn(sheet, BannerPicture(row + 1, column % kBannerPhases)), kQuarterPixels);
            Overlay(page, unit, column * kSpacing, row * kSpacing);
        }
    }
    return page;
}

const GallerySubject kBattlefields("battlefields", AddFields);

const GallerySubject kBattleArt("battle_art", [](const Gallery& gallery) {
    const Palette palette = PaletteOf(kClimates[0]);
    // The whole table of units goes in as one picture, so it gets a true-size and an enlarged page
    // like any sheet.
    gallery.AddContactSheets("battle_units", {{"units", DrawUnits(LoadDataFile("HUNIT.JX"))}}, 3, palette);
    gallery.AddContactSheets("battle_info_bar", DecodeSheet(kInfoBarSheet, LoadDataFile("HENV.JX")), 2, palette);
    gallery.AddContactSheets("battle_effects", DecodeSheet(kEffectSheet, LoadDataFile("HANIME.JX")), 2, palette);
});

}  // namespace
}  // namespace tessaral::tools
