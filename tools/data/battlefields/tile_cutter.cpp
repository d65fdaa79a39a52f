/*
 * Cuts each painted layer into quarter cells, gives each different quarter a number within its
 * layer and copies its encoded bytes into the sheet. Counts, numbers and sheet live as long as the
 * cutter, so later fields reuse the tiles of earlier ones. The constructor fills the first castle
 * numbers before a field can claim them.
 */
#include "tools/data/battlefields/tile_cutter.h"

#include <algorithm>
#include <string>

#include "battle/art/tile_sheet.h"
#include "tools/data/picture/compose.h"
#include "tools/data/picture/encode.h"

namespace tessaral::tools {
namespace {

// The constructor adds one whole castle before the other, so their numbers lie exactly one cell's
// quarters apart.
static_assert(kTakenCastleTileShift == kQuartersPerCell);

Image QuarterAt(const Image& image, int column, int row) {
    return Cropped(image, column * kQuarterPixels, row * kQuarterPixels, kQuarterPixels, kQuarterPixels);
}

Bytes Stored(const Image& quarter) { return Encode(quarter, kTileSheet["tile"].form); }

// A layer's share ends where the next layer begins; the last one ends with the sheet.
int RoomOf(int layer) {
    return (layer + 1 < kTileLayers ? kFirstTileOfLayer[layer + 1] : kSheetTileCount) - kFirstTileOfLayer[layer];
}

void CheckCastleTiles(const BattlefieldTiles& tiles, const FieldPlan& plan) {
    for (const Cell cell : kAllCells) {
        if (plan.TerrainAt(cell) != Terrain::kCastle) continue;
        for (int quarter = 0; quarter < kQuartersPerCell; ++quarter) {
            // Quarters run left to right, then down: quarter 3 of cell (3, 2) is column 7, row 5.
            const int tile = tiles.At(kCastleTileLayer, 2 * cell.x + quarter % 2, 2 * cell.y + quarter / 2);
            if (tile - kTakenCastleTileShift != quarter) {
                throw DataError(plan.row_places[cell.y], "a castle's tile has no taken picture");
            }
        }
    }
}

}  // namespace

TileCutter::TileCutter(const Image& castle, const Image& taken_castle) : sheet_(kTileSheet.bytes) {
    // The taken castle goes first and gets the lower numbers. Where both have an equal quarter,
    // the later Add overwrites the number in the map, so fields get the standing castle's.
    for (const Image* picture : {&taken_castle, &castle}) {
        for (int quarter = 0; quarter < kQuartersPerCell; ++quarter) {
            Add(kCastleTileLayer, Stored(QuarterAt(*picture, quarter % 2, quarter / 2)), {});
        }
    }
}

BattlefieldTiles TileCutter::Cut(const FieldLayers& layers, const FieldPlan& plan) {
    BattlefieldTiles tiles;
    for (int layer = 0; layer < kTileLayers; ++layer) {
        for (int row = 0; row < kTileRows; ++row) {
            for (int column = 0; column < kTileColumns; ++column) {
                tiles.At(layer, column, row) =
                    NumberOf(layer, QuarterAt(layers[layer], column, row), plan.row_places[row / 2]);
            }
        }
    }
    CheckCastleTiles(tiles, plan);
    return tiles;
}

std::uint8_t TileCutter::Add(int layer, const Bytes& tile, const SourcePlace& place) {
    // Checked before the copy, which would otherwise run into the next layer's share.
    if (counts_[layer] == RoomOf(layer)) {
        throw DataError(place, "the fields need more than " + std::to_string(RoomOf(layer)) +
                                   " different tiles in layer " + std::to_string(layer));
    }
    const auto number = static_cast<std::uint8_t>(counts_[layer]++);
    std::copy(tile.begin(), tile.end(), sheet_.begin() + TilePicture(layer, number).offset);
    return numbers_[layer][tile] = number;
}

std::uint8_t TileCutter::NumberOf(int layer, const Image& quarter, const SourcePlace& place) {
    // A quarter equal to a fresh image needs no tile and takes no room.
    if (quarter == Image(kQuarterPixels, kQuarterPixels)) return kNoTile;
    const Bytes tile = Stored(quarter);
    const auto known = numbers_[layer].find(tile);
    return known != numbers_[layer].end() ? known->second : Add(layer, tile, place);
}

}  // namespace tessaral::tools
