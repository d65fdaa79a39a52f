/*
 * Shows the music room's pictures on a sheet, and its background, the last of them, on a page with
 * its own palette.
 */
#include "framework/files/game_files.h"
#include "framework/graphics/color_mode.h"
#include "tools/data/picture/decode.h"
#include "tools/gallery/gallery.h"
#include "ui/art/music_room_sheet.h"

namespace tessaral::tools {
namespace {

const GallerySubject kMusicRoom("music_room", [](const Gallery& gallery) {
    std::vector<LabelledImage> pictures = DecodeSheet(kMusicRoomSheet, LoadDataFile("SOUNDGRP.JX"));
    Palette by_pixel_value;
    // The background keeps its stored pixel values, so the colours move up to start at
    // kFirstColorPixel and end at 255.
    by_pixel_value.SetStoredTriplets(Slice(kMusicRoomPalette, 0, (256 - kFirstColorPixel) * 3), 8, kFirstColorPixel);
    gallery.AddPage("music_room_background", pictures.back().image, by_pixel_value);
    pictures.pop_back();
    gallery.AddContactSheets("music_room", pictures, 2);
});

}  // namespace
}  // namespace tessaral::tools
