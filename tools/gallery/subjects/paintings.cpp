/*
 * Collects the large pictures of the game: event scenes, treasures, the logo screen and the
 * ending. The first two become contact sheets labelled by name or number, the others single pages
 * with palettes of their own. Each of the four steps loads its own data file and shares nothing
 * with the others but the gallery.
 */
#include "app/ending_palette.h"
#include "app/shell/logo_layout.h"
#include "framework/files/game_files.h"
#include "framework/files/lz_archive.h"
#include "framework/graphics/color_mode.h"
#include "tools/data/paintings/subjects.h"
#include "tools/data/picture/compose.h"
#include "tools/data/picture/decode.h"
#include "tools/gallery/gallery.h"
#include "ui/dialogs/scene_pictures.h"
#include "ui/screen/screen_layout.h"

namespace tessaral::tools {
namespace {

void AddEvents(const Gallery& gallery) {
    const Bytes archive = LoadDataFile("ESTL.JX");
    std::vector<LabelledImage> sheet;
    for (const std::string_view name : kEventPaintings) {
        // The number of paintings collected so far is also the next entry's index, so
        // kEventPaintings must follow the archive's order.
        const Bytes entry = ReadLzEntry(archive, static_cast<int>(sheet.size())).value();
        sheet.push_back(
            {std::string(name), Decode(entry, kScenePictureSize.x, kScenePictureSize.y, PictureForm::kPlanar3)});
    }
    gallery.AddContactSheets("events", sheet, 2);
}

void AddTreasures(const Gallery& gallery) {
    constexpr std::size_t kBytes = PictureBytes(PictureForm::kPlanar4, kItemPictureSize.x, kItemPictureSize.y);
    const Bytes file = LoadDataFile("ITEM.JX");
    std::vector<LabelledImage> sheet;
    // The table supplies just the count here; the label is the item's number.
    for (std::size_t item = 0; item < std::size(kTreasurePaintings); ++item) {
        sheet.push_back(
            {std::to_string(item), Decode(Slice(file, item * kBytes), kItemPictureSize.x, kItemPictureSize.y)});
    }
    gallery.AddContactSheets("treasures", sheet, 2);
}

void AddLogo(const Gallery& gallery) {
    const Bytes file = LoadDataFile("LOGO.JX");
    Image screen(kPlayAreaSize.x, kPlayAreaSize.y);
    for (const LogoPicture& picture : kLogoPictures) {
        const Rect& place = picture.place;
        Paste(screen, DecodeCompressed(Slice(file, picture.offset), place.w, place.h), place.x, place.y);
    }
    Palette palette;
    // The palette fills the file up to the first picture, so the first table entry must have the
    // lowest offset.
    palette.SetStoredTriplets(Slice(file, 0, kLogoPictures[0].offset), 4);
    gallery.AddPage("logo", screen, palette);
}

void AddEnding(const Gallery& gallery) {
    Palette palette;
    palette.SetStoredTriplets(kEndingPalette, 8);
    const Image stored = Decode(LoadDataFile("PRE_END.JX"), kPlayAreaSize.x, kPlayAreaSize.y, PictureForm::kBytes);
    // The palette starts at 0, so the stored values come down by kFirstColorPixel to match it.
    const auto colour_at = [&](int x, int y) { return stored.At(x, y) - kFirstColorPixel; };
    gallery.AddPage("ending", MakeImage(stored.Width(), stored.Height(), colour_at), palette);
}

const GallerySubject kPaintings("paintings", [](const Gallery& gallery) {
    AddEvents(gallery);
    AddTreasures(gallery);
    AddLogo(gallery);
    AddEnding(gallery);
});

}  // namespace
}  // namespace tessaral::tools
