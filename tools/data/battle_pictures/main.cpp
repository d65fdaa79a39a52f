// Compiles the battle's units, info bar and effects from data/pictures/battle/.
#include <string>

#include "battle/art/effect_sheet.h"
#include "battle/art/info_bar_sheet.h"
#include "battle/art/tile_sheet.h"
#include "battle/art/unit_sheet.h"
#include "tools/data/battle_pictures/unit_sprites.h"
#include "tools/data/common/data_step.h"
#include "tools/data/common/files.h"
#include "tools/data/picture/compose.h"
#include "tools/data/picture/sheet.h"

namespace tessaral::tools {
namespace {

/// Enters a cell's picture as four pictures of a series, from number `first` on.
void AddQuarters(ComposedPictures& pictures, const std::string& series, const Image& cell, int first = 0) {
    // Quarters run row by row: 0 is top left, 1 top right, 2 bottom left and 3 bottom right.
    // Quarter 3, for example, is cut at column 3 % 2 = 1 and row 3 / 2 = 1.
    for (int quarter = 0; quarter < kQuartersPerCell; ++quarter) {
        pictures[series + '_' + std::to_string(first + quarter)] =
            Cropped(cell, quarter % 2 * kQuarterPixels, quarter / 2 * kQuarterPixels, kQuarterPixels, kQuarterPixels);
    }
}

// Keeps the blue pixels and clears the others, which marks where the side's colour goes.
Image SideColourMask(const Image& sprite) {
    return MakeImage(sprite.Width(), sprite.Height(),
                     [&](int x, int y) { return sprite.At(x, y) == colour::kBlue ? colour::kBlue : kClear; });
}

Bytes BuildUnitSheet(const PictureKit& kit) {
    ComposedPictures pictures;
    for (int number = 0; number < kFormationCount; ++number) {
        const auto formation = static_cast<Formation>(number);
        for (const Facing facing : kAllFacings) {
            // Unformed units have one sprite, facing south, so the other facings are neither drawn
            // nor entered.
            if (formation == Formation::kUnformed && facing != Facing::kSouth) continue;
            const Image sprite = DrawUnitSprite(kit, formation, facing);
            // Sprites are numbered by cell and pictures by quarter: at four quarters to a cell,
            // sprite 5 fills pictures 20 to 23.
            const int first = kQuartersPerCell * UnitSpriteNumber(formation, facing);
            AddQuarters(pictures, "unit_quarter", sprite, first);
            // The mask takes the same numbers as its sprite, so that a quarter and its mask can be
            // found by one index.
            AddQuarters(pictures, "unit_mask", SideColourMask(sprite), first);
        }
    }
    return BuildSheet(kUnitSheet, kit, pictures);
}

Bytes BuildEffectSheet(const PictureKit& kit) {
    ComposedPictures pictures;
    // Each name serves twice, as the drawing to render and as the series that the sheet looks up,
    // so a renamed drawing needs a change in both places.
    for (const char* overlay : {"depot", "confused", "marker", "burning"}) {
        AddQuarters(pictures, overlay, kit.Render(overlay, kCellPixels, kCellPixels));
    }
    return BuildSheet(kEffectSheet, kit, pictures);
}

void CompileBattlePictures(const DataFolders& folders) {
    // Gives each sheet a kit of its own drawings together with the shared ornaments. `subject` is
    // the name of a folder under pictures/battle.
    const auto kit = [&](const char* subject) {
        PictureKit drawings(folders.data / "pictures/battle" / subject);
        drawings.Add(folders.data / "pictures/ornament");
        return drawings;
    };
    WriteBinaryFile(folders.game / "HUNIT.JX", BuildUnitSheet(kit("units")));
    WriteBinaryFile(folders.game / "HENV.JX", BuildSheet(kInfoBarSheet, kit("info_bar")));
    WriteBinaryFile(folders.game / "HANIME.JX", BuildEffectSheet(kit("effects")));
}

}  // namespace
}  // namespace tessaral::tools

int main(int argc, char** argv) {
    return tessaral::tools::RunDataStep(argc, argv, tessaral::tools::CompileBattlePictures);
}
