// The pictures of the ground: the only entry of the archive HEXGRP.JX. Drawn in data/pictures/battle/terrain/.
#pragma once

#include <array>

#include "battle/state/battlefield.h"
#include "ui/art/sheet_layout.h"

namespace tessaral {

/// A cell is drawn in four quarters: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
inline constexpr int kQuartersPerCell = 4;
inline constexpr int kQuarterPixels = 16;
inline constexpr int kCellPixels = 2 * kQuarterPixels;

/// As many as fit into an entry of an archive, whose size is a 16-bit number.
inline constexpr int kSheetTileCount = 511;
/// Where the tiles of each layer begin in the sheet.
inline constexpr std::array<int, kTileLayers> kFirstTileOfLayer{0, 138, 323};

inline constexpr SheetPicture kTilePictures[] = {
    {"tile", 0, kQuarterPixels, kQuarterPixels, PictureForm::kPlaneAfterPlane, kSheetTileCount},
};

inline constexpr SheetLayout kTileSheet{kSheetTileCount * kTilePictures[0].Bytes(), kTilePictures};

/// The picture of a byte of `BattlefieldTiles` other than `kNoTile`.
constexpr SheetPicture TilePicture(int layer, int tile) {
    return kTileSheet["tile"].At((kFirstTileOfLayer[layer] + tile) % kSheetTileCount);
}

}  // namespace tessaral
