#include "tools/data/battlefields/field_painter.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "battle/art/tile_sheet.h"
#include "tools/data/picture/compose.h"

namespace tessaral::tools {
namespace {

constexpr int kSoilLayer = 0;
constexpr int kWaterLayer = 1;
constexpr int kTopLayer = kCastleTileLayer;

constexpr int kFieldWidth = kMapColumns * kCellPixels;
constexpr int kFieldHeight = kMapRows * kCellPixels;

/// The cells that hold one of some kinds of scenery. The land goes on beyond the field as it is at the rim.
class Region {
public:
    Region(const FieldPlan& plan, std::initializer_list<Scenery> kinds) {
        for (const Cell cell : kAllCells) {
            cells_[cell] = std::find(kinds.begin(), kinds.end(), plan.scenery[cell]) != kinds.end();
        }
    }

    bool Has(Cell cell) const {
        return cells_[{std::clamp(cell.x, 0, kMapColumns - 1), std::clamp(cell.y, 0, kMapRows - 1)}];
    }

    /// How deep a pixel lies in the region: 0 well outside, 50 on its rounded edge, 100 well inside. It is a blend of
    /// the four nearest cells alone, which keeps the number of different tiles small.
    int Depth(int x, int y) const {
        const Cell first{(x + kQuarterPixels) / kCellPixels - 1, (y + kQuarterPixels) / kCellPixels - 1};
        const int east = Ease((x + kQuarterPixels) % kCellPixels);
        const int south = Ease((y + kQuarterPixels) % kCellPixels);
        const auto along = [&](Cell west) { return Has(west) * (100 - east) + Has(west + kStepEast) * east; };
        return (along(first) * (100 - south) + along(first + kStepSouth) * south) / 100;
    }

private:
    /// From 0 to 100 between the middles of two cells, flatter at both ends so that a lone cell keeps its size.
    static int Ease(int pixel) {
        constexpr int kSpan = 2 * kCellPixels;
        const int t = 2 * pixel + 1;
        const int straight = 100 * t / kSpan;
        const int curved = 100 * t * t * (3 * kSpan - 2 * t) / (kSpan * kSpan * kSpan);
        return (2 * straight + curved) / 3;
    }

    Grid<bool> cells_;
};

/// The cells that a road may lead into.
Region WaysOf(const FieldPlan& plan) {
    return Region(plan, {Scenery::kRoad, Scenery::kBridge, Scenery::kCastle, Scenery::kFort});
}

/// A road leaves the field where it ends on the rim, but not where it runs along it.
std::vector<Facing> RoadExits(const Region& ways, Cell cell) {
    std::vector<Facing> exits;
    for (const Facing way : kAllFacings) {
        if (IsOnMap(Neighbour(cell, way)) && ways.Has(Neighbour(cell, way))) exits.push_back(way);
    }
    for (const Facing way : kAllFacings) {
        if (exits.size() == 1 && !IsOnMap(Neighbour(cell, way))) exits.push_back(way);
    }
    return exits;
}

/// From this depth inward, a region shows this picture.
struct Band {
    int depth;
    const char* piece;
};

constexpr Band kStonyBands[] = {{34, "stony_fringe"}, {52, "stony"}};
constexpr Band kWaterBands[] = {{27, "beach"}, {40, "bank"}, {47, "shallows"}, {62, "water"}};

/// The colour numbers of the picture `edge_wobble`, less this, shift every edge in steps of `kWobbleStep`.
constexpr int kLevelWobble = 4;
constexpr int kWobbleStep = 3;

void PaintBands(const FieldPainter& painter, const Region& region, std::span<const Band> bands, Image& layer) {
    const Image& wobble = painter.Piece("edge_wobble");
    for (const Band& band : bands) {
        const Image& texture = painter.Piece(band.piece);
        for (int y = 0; y < kFieldHeight; ++y) {
            for (int x = 0; x < kFieldWidth; ++x) {
                const int depth = region.Depth(x, y) + (wobble.TiledAt(x, y) - kLevelWobble) * kWobbleStep;
                if (depth >= band.depth) layer.Set(x, y, texture.TiledAt(x, y));
            }
        }
    }
}

/// Lays a piece over a cell, or half a cell further east or south.
void Place(Image& layer, const Image* piece, Cell cell, CellOffset half_step = {}) {
    if (piece == nullptr) return;
    Overlay(layer, *piece, cell.x * kCellPixels + half_step.dx * kQuarterPixels,
            cell.y * kCellPixels + half_step.dy * kQuarterPixels);
}

/// Mixes a cell's coordinates, so that variants form no pattern.
unsigned Scatter(Cell cell) {
    const unsigned mixed = static_cast<unsigned>(cell.x) * 0x9E3779B1U ^ static_cast<unsigned>(cell.y) * 0x85EBCA77U;
    return (mixed ^ mixed >> 15) * 0xC2B2AE3DU >> 16;
}

struct Feature {
    Scenery scenery;
    const char* piece;
    int layer = kTopLayer;
};

// Stones and reeds lie in the lower layers, which have tiles to spare.
constexpr Feature kFeatures[] = {
    {Scenery::kFarm, "farm"},
    {Scenery::kVillage, "village"},
    {Scenery::kRough, "rough", kSoilLayer},
    {Scenery::kMarsh, "marsh", kWaterLayer},
    {Scenery::kForest, "forest"},
    {Scenery::kHill, "hill"},
    {Scenery::kCrag, "crag"},
    {Scenery::kWall, "wall"},
    {Scenery::kFort, "fort"},
    {Scenery::kCastle, "castle"},
};

}  // namespace

FieldPainter::FieldPainter(const PictureKit& kit) {
    for (const std::string& name : kit.Names()) {
        if (kit.SizeOf(name) == PictureSize{kCellPixels, kCellPixels}) pieces_.emplace(name, kit.Render(name));
    }
}

FieldLayers FieldPainter::Paint(const FieldPlan& plan) const {
    FieldLayers layers;
    layers.fill(Image(kFieldWidth, kFieldHeight));
    PaintSoil(plan, layers[kSoilLayer]);
    PaintWater(plan, layers[kWaterLayer]);
    PaintRoads(plan, layers[kTopLayer]);
    PaintFeatures(plan, layers);
    PaintTuftsAndBridges(plan, layers[kTopLayer]);
    return layers;
}

const Image& FieldPainter::Piece(const std::string& name) const {
    const auto piece = pieces_.find(name);
    if (piece == pieces_.end()) throw DataError({}, "the terrain kit has no 32 x 32 picture \"" + name + '"');
    return piece->second;
}

const Image* FieldPainter::FindPiece(const std::string& name, Cell cell) const {
    if (pieces_.contains(name)) return &Piece(name);
    const auto variant = [&](unsigned number) { return name + '_' + std::to_string(number); };
    unsigned count = 0;
    while (pieces_.contains(variant(count))) ++count;
    return count == 0 ? nullptr : &Piece(variant(Scatter(cell) % count));
}

void FieldPainter::PaintSoil(const FieldPlan& plan, Image& layer) const {
    layer = Tiled(Piece("meadow"), kFieldWidth, kFieldHeight);
    PaintBands(*this, Region(plan, {Scenery::kRough, Scenery::kHill, Scenery::kCrag}), kStonyBands, layer);
}

void FieldPainter::PaintWater(const FieldPlan& plan, Image& layer) const {
    PaintBands(*this, Region(plan, {Scenery::kWater, Scenery::kMarsh, Scenery::kBridge}), kWaterBands, layer);
}

void FieldPainter::PaintRoads(const FieldPlan& plan, Image& layer) const {
    const Region ways = WaysOf(plan);
    for (const Cell cell : kAllCells) {
        if (plan.scenery[cell] != Scenery::kRoad) continue;
        const std::vector<Facing> exits = RoadExits(ways, cell);
        const bool bends = exits.size() == 2 && ArePerpendicular(exits[0], exits[1]);
        for (const Facing exit : exits) {
            // A bend is drawn once, from the exit that has the other on its right.
            if (bends && std::count(exits.begin(), exits.end(), TurnedClockwise(exit, 1)) == 0) continue;
            const Image piece = TurnedClockwise(Piece(bends ? "road_bend" : "road_arm"), static_cast<int>(exit));
            Place(layer, &piece, cell);
        }
    }
}

/// Back to front. Between cells of one kind stand further pieces, which join them into a wood, a range or a wall.
void FieldPainter::PaintFeatures(const FieldPlan& plan, FieldLayers& layers) const {
    for (const Feature& feature : kFeatures) {
        const Region region(plan, {feature.scenery});
        const std::string name = feature.piece;
        const auto paint_row = [&](int y, const std::string& piece, CellOffset step) {
            for (int x = -1; x < kMapColumns; ++x) {
                const Cell cell{x, y};
                const bool joined = region.Has(cell) && region.Has(cell + step) && region.Has({x + step.dx, y}) &&
                                    region.Has({x, y + step.dy});
                if (joined) Place(layers[feature.layer], FindPiece(piece, cell), cell, step);
            }
        };
        for (int y = -1; y < kMapRows; ++y) {
            paint_row(y, name + "_across", kStepEast);
            paint_row(y, name, {});
            paint_row(y, name + "_amid", kStepSouthEast);
            paint_row(y, name + "_down", kStepSouth);
        }
    }
}

void FieldPainter::PaintTuftsAndBridges(const FieldPlan& plan, Image& layer) const {
    const Region ways = WaysOf(plan);
    for (const Cell cell : kAllCells) {
        if (plan.scenery[cell] == Scenery::kMeadow) Place(layer, FindPiece("tufts", cell), cell);
        if (plan.scenery[cell] != Scenery::kBridge) continue;
        const bool across = ways.Has(cell + kStepWest) && ways.Has(cell + kStepEast);
        Place(layer, &Piece(across ? "bridge_across" : "bridge_down"), cell);
    }
}

}  // namespace tessaral::tools
