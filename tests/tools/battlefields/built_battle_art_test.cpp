// The built files, read as the game reads them.
#include <set>

#include <gtest/gtest.h>

#include "battle/art/tile_sheet.h"
#include "battle/art/unit_sheet.h"
#include "framework/files/game_files.h"
#include "framework/files/lz_archive.h"
#include "tests/support/headless_test.h"
#include "tools/data/picture/decode.h"

namespace tessaral::tools {
namespace {

class BuiltBattleArt : public HeadlessTest {
protected:
    BuiltBattleArt() { UseBuiltGame(); }

    // Cuts the picture's bytes out of the sheet and decodes them with the size and form that its
    // description gives, so images from different places can be compared pixel by pixel.
    static Image PictureIn(const Bytes& sheet, const SheetPicture& picture) {
        return Decode(picture.In(sheet), picture.width, picture.height, picture.form);
    }
};

TEST_F(BuiltBattleArt, EveryFieldHasSoilEverywhereAndCastlesThatCanChange) {
    const Bytes sheet = LoadLzEntry("HEXGRP.JX", 0, kTileSheet.bytes);
    for (int city = 1; city <= kCityCount; ++city) {
        SCOPED_TRACE(city);
        const Battlefield field = LoadBattlefield(CityId(city));
        for (const Cell cell : kAllCells) {
            // Tiles are half a cell wide and high, hence the doubled coordinates; the tile looked
            // at is the first one of the cell. A missing one ends the test at once.
            ASSERT_NE(field.tiles.At(0, 2 * cell.x, 2 * cell.y), kNoTile);
            if (field.terrain[cell] != Terrain::kCastle) continue;
            const int tile = field.tiles.At(kCastleTileLayer, 2 * cell.x, 2 * cell.y);
            // The taken castle's tile lies a fixed shift before the standing one. It must look
            // different, and it must not be blank, which a wrong shift could otherwise pass off as
            // a difference.
            const Image taken = PictureIn(sheet, TilePicture(kCastleTileLayer, tile - kTakenCastleTileShift));
            EXPECT_NE(taken, PictureIn(sheet, TilePicture(kCastleTileLayer, tile)));
            EXPECT_NE(taken, Image(kQuarterPixels, kQuarterPixels));
        }
    }
}

TEST_F(BuiltBattleArt, UnitsDifferAndTheirMasksCoverExactlyTheBlue) {
    const Bytes sheet = LoadDataFile("HUNIT.JX");
    std::set<std::vector<ColourNumber>> sprites;
    for (int sprite = 0; sprite < kUnitSpriteCount; ++sprite) {
        std::vector<ColourNumber> pixels;
        for (int quarter = sprite * kQuartersPerCell; quarter < (sprite + 1) * kQuartersPerCell; ++quarter) {
            const Image picture = PictureIn(sheet, kUnitSheet["unit_quarter"].At(quarter));
            // Builds the mask that the picture calls for, white on blue pixels and clear
            // elsewhere, to compare with the stored one.
            const Image blue = MakeImage(kQuarterPixels, kQuarterPixels, [&](int x, int y) {
                return picture.At(x, y) == colour::kBlue ? colour::kWhite : kClear;
            });
            EXPECT_EQ(PictureIn(sheet, kUnitSheet["unit_mask"].At(quarter)), blue) << quarter;
            pixels.insert(pixels.end(), picture.Pixels().begin(), picture.Pixels().end());
        }
        // The quarters are strung together, so two sprites clash only if all their pixels agree;
        // `second` is false for a repeat.
        EXPECT_TRUE(sprites.insert(pixels).second) << sprite;
    }
}

}  // namespace
}  // namespace tessaral::tools
