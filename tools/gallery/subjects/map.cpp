/*
 * Puts the map pictures into the gallery: the map with one palette per season and enlarged, its
 * 16-colour form, the whole country, and the animation sheet. The map files are assembled from
 * strips, while the palettes are made from the shared season colours with the map's own inks laid
 * over them.
 */
#include "framework/files/game_files.h"
#include "framework/graphics/color_mode.h"
#include "tools/data/picture/compose.h"
#include "tools/data/picture/decode.h"
#include "tools/gallery/gallery.h"
#include "ui/art/map_layout.h"

namespace tessaral::tools {
namespace {

constexpr const char* kSeasonNames[] = {"spring", "summer", "autumn", "winter"};

Image DecodeMap(std::string_view file, PictureForm form) {
    const Bytes strips = LoadDataFile(file);
    const int strip_bytes = PictureBytes(form, kMapStripWidth, kMapSize.y);
    Image map(kMapSize.x, kMapSize.y);
    for (int x = 0; x < kMapSize.x; x += kMapStripWidth) {
        // Strips lie one after another at full map height, so the third, at x = 2 *
        // kMapStripWidth, starts at byte 2 * strip_bytes.
        const ByteSpan strip = Slice(strips, x / kMapStripWidth * strip_bytes, strip_bytes);
        Paste(map, Decode(strip, kMapStripWidth, kMapSize.y, form), x);
    }
    return map;
}

Palette MapPalette(int season) {
    constexpr int kSeasonBytes = kMapInkCount * 3;
    Palette palette = Palette::OfSeason();
    // Replaces just the map's inks; season 2 reads its three-byte colours from offset 2 *
    // kSeasonBytes.
    palette.SetStoredTriplets(LoadDataRange("PAL256.JX", season * kSeasonBytes, kSeasonBytes), 8, kFirstMapInk);
    return palette;
}

const GallerySubject kMap("map", [](const Gallery& gallery) {
    const Image stored = DecodeMap("MAP256.JX", PictureForm::kBytes);
    // Stored values start at kFirstColorPixel, but the palette is indexed from 0.
    const Image map =
        MakeImage(kMapSize.x, kMapSize.y, [&](int x, int y) { return stored.At(x, y) - kFirstColorPixel; });
    for (int season = 0; season < std::ssize(kSeasonNames); ++season) {
        gallery.AddPage(std::string("map_") + kSeasonNames[season], map, MapPalette(season));
    }
    gallery.AddPage("map_large", Enlarged(map, 2), MapPalette(0));
    gallery.AddPage("map_16_colours", DecodeMap("MAINMAP.JX", PictureForm::kPlaneAfterPlane));
    gallery.AddPage("map_whole_country", Decode(LoadDataFile("FMAP.JX"), kCountryMapSize.x, kCountryMapSize.y));

    const Bytes sheet = LoadDataFile("MAPANM.JX");
    std::vector<LabelledImage> pictures = DecodeSheet(kMapAnimationSheet, sheet);
    pictures.push_back(
        {"formation_chart", Decode(kFormationChart.In(sheet), kFormationChart.width, kFormationChart.height)});
    gallery.AddContactSheets("map_animations", pictures, 3, MapPalette(0));
});

}  // namespace
}  // namespace tessaral::tools
