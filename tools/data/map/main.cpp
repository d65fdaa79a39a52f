// Writes the strategic map in both its forms with its palettes, the picture of the whole country, and the small
// pictures that belong to the map.
#include "tools/data/common/data_step.h"
#include "tools/data/common/files.h"
#include "tools/data/map/map_print.h"
#include "tools/data/picture/compose.h"
#include "tools/data/picture/encode.h"
#include "tools/data/picture/sheet.h"
#include "ui/art/map_layout.h"

namespace tessaral::tools {
namespace {

// Cuts the map from left to right into full-height strips, each encoded on its own, and joins them
// with nothing in between, so the order of the strips is the order in the file.
Bytes EncodeStrips(const Image& map, PictureForm form) {
    Bytes strips;
    for (int x = 0; x < map.Width(); x += kMapStripWidth) {
        const Bytes strip = Encode(Cropped(map, x, 0, kMapStripWidth, map.Height()), form);
        strips.insert(strips.end(), strip.begin(), strip.end());
    }
    return strips;
}

/// Each frame is drawn once, in the map's inks, and stored in both forms.
Bytes BuildAnimations(const MapInks& inks, const PictureKit& kit) {
    ComposedPictures frames;
    for (const SheetPicture& animation : kMapAnimationPictures) {
        // Entries in byte form are passed over because the pass for the other form already stores
        // their frames: frame 3 goes in as name_3 in 16 colours and as name_256_3 in the map's
        // inks.
        if (animation.form == PictureForm::kBytes) continue;
        const std::string name(animation.name);
        for (int frame = 0; frame < animation.count; ++frame) {
            const std::string number = '_' + std::to_string(frame);
            const Image picture = kit.Render(name + number);
            frames[name + number] = inks.In16Colours(picture);
            frames[name + "_256" + number] = picture;
        }
    }
    // The frames drawn above are handed over under their full names, so these must match the ones
    // that the sheet looks up.
    Bytes sheet = BuildSheet(kMapAnimationSheet, kit, frames);
    // The chart is no part of the sheet's list; it is encoded separately and follows directly
    // after the sheet's last byte.
    const Bytes chart = Encode(kit.Render("formation_chart"), PictureForm::kPlanar4, kit.PlaceOf("formation_chart"));
    sheet.insert(sheet.end(), chart.begin(), chart.end());
    return sheet;
}

// Both maps are printed before the first file is written, so an exception while printing leaves
// the earlier output as it was.
void CompileMap(const DataFolders& folders) {
    const MapInks inks(Field::ReadFile(folders.data / "map/inks.toml"));
    // The kit draws in the palette of season 0, and that same `inks` object must go to PrintMap,
    // which compares the kit's pixels with its colour numbers.
    PictureKit kit(folders.data / "map", inks.OfSeason(0));
    kit.Add(folders.data / "pictures/ornament");
    const Image map = PrintMap(ReadAtlas(folders.data, MapKind::kMain), inks, kit);
    const Image country = PrintMap(ReadAtlas(folders.data, MapKind::kCountry), inks, kit);

    // One print serves both files: here its pixels are kept as colour numbers, and below
    // In16Colours converts the same image.
    WriteBinaryFile(folders.game / "MAP256.JX", EncodeStrips(AsPixelValues(map), PictureForm::kBytes));
    WriteBinaryFile(folders.game / "MAINMAP.JX", EncodeStrips(inks.In16Colours(map), PictureForm::kPlaneAfterPlane));
    WriteBinaryFile(folders.game / "PAL256.JX", inks.StoredPalettes());
    WriteBinaryFile(folders.game / "FMAP.JX", Encode(inks.In16Colours(country), PictureForm::kPlanar4));
    WriteBinaryFile(folders.game / "MAPANM.JX", BuildAnimations(inks, kit));
}

}  // namespace
}  // namespace tessaral::tools

int main(int argc, char** argv) { return tessaral::tools::RunDataStep(argc, argv, tessaral::tools::CompileMap); }
