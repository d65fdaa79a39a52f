// Writes the music room's pictures.
#include <algorithm>
#include <random>

#include "framework/graphics/color_mode.h"
#include "tools/data/common/data_step.h"
#include "tools/data/common/files.h"
#include "tools/data/picture/sheet.h"
#include "ui/art/music_room_sheet.h"

namespace tessaral::tools {
namespace {

constexpr ColourNumber kFirstWash = 16;
constexpr SheetPicture kBackground = kMusicRoomSheet["background"];

/// By the number of their first steps.
using Washes = std::map<ColourNumber, MusicRoomWash>;

// Gives each wash as many consecutive numbers as it has steps: if the first has 4, it takes 16 to
// 19 and the next begins at 20.
Washes NumberWashes() {
    Washes washes;
    int first = kFirstWash;
    for (const MusicRoomWash& wash : kMusicRoomWashes) {
        washes[static_cast<ColourNumber>(first)] = wash;
        first += wash.steps;
    }
    return washes;
}

/// Lays the layer over the picture as pixel values, each wash fading downward from its upper edge with a little grain.
void PrintLayer(Image& picture, const Image& layer, const Washes& washes) {
    // Seeded by default, so the grain is the same in every run.
    std::minstd_rand grain;
    // Goes down one column at a time, because the fade is measured from the upper edge within that
    // column.
    for (int x = 0; x < layer.Width(); ++x) {
        int edge = 0;
        for (int y = 0; y < layer.Height(); ++y) {
            int colour = layer.At(x, y);
            // A clear pixel above starts a new edge, so separate shapes in a column each fade from
            // their own top.
            if (layer.At(x, y - 1) == kClear) edge = y;
            if (colour == kClear) continue;
            if (const auto found = washes.find(layer.At(x, y)); found != washes.end()) {
                const MusicRoomWash& wash = found->second;
                // With 4 steps over a depth of 40, a pixel 15 below the edge gives 60 plus a grain
                // of 0 to 39, hence step 1 or 2. Below the full depth the last step holds.
                const int down = (y - edge) * wash.steps + static_cast<int>(grain() % wash.depth);
                colour += std::min(down / wash.depth, wash.steps - 1);
            }
            picture.Set(x, y, static_cast<ColourNumber>(kFirstColorPixel + colour));
        }
    }
}

void CompileMusicRoom(const DataFolders& folders) {
    const Washes washes = NumberWashes();
    Palette palette = Palette::OfSeason();
    // A drawing names a wash and gets its first number, by which PrintLayer recognises it.
    for (const auto& [first, wash] : washes) palette.Define(wash.name, first, {});
    PictureKit kit(folders.data / "pictures/music_room", palette);
    kit.Add(folders.data / "pictures/ornament");

    Image background(kBackground.width, kBackground.height);
    // Layers are printed in the order of the names, a later one covering those before it.
    for (const std::string& name : kit.Names()) {
        if (!name.starts_with("layer_")) continue;
        PrintLayer(background, kit.Render(name, kBackground.width, kBackground.height), washes);
    }
    WriteBinaryFile(folders.game / "SOUNDGRP.JX", BuildSheet(kMusicRoomSheet, kit, {{"background", background}}));
}

}  // namespace
}  // namespace tessaral::tools

int main(int argc, char** argv) { return tessaral::tools::RunDataStep(argc, argv, tessaral::tools::CompileMusicRoom); }
