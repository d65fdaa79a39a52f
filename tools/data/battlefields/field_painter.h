// Paints a battlefield from the terrain kit: shores and edges follow from the plan, so no source names a tile.
#pragma once

#include <array>
#include <map>
#include <string>

#include "battle/state/battlefield.h"
#include "tools/data/battlefields/field_plan.h"
#include "tools/data/picture/picture_kit.h"

namespace tessaral::tools {

/// The whole field three times: the soil, then the water, then whatever lies or stands on them.
using FieldLayers = std::array<Image, kTileLayers>;

class FieldPainter {
public:
    explicit FieldPainter(const PictureKit& kit);

    FieldLayers Paint(const FieldPlan& plan) const;

    /// One of the kit's pictures the size of a cell.
    const Image& Piece(const std::string& name) const;

private:
    /// The picture `name`, or one of `name_0`, `name_1`... as the cell's place decides; null when there is none.
    const Image* FindPiece(const std::string& name, Cell cell) const;

    void PaintSoil(const FieldPlan& plan, Image& layer) const;
    void PaintWater(const FieldPlan& plan, Image& layer) const;
    void PaintRoads(const FieldPlan& plan, Image& layer) const;
    void PaintFeatures(const FieldPlan& plan, FieldLayers& layers) const;
    void PaintTuftsAndBridges(const FieldPlan& plan, Image& layer) const;

    std::map<std::string, Image> pieces_;
};

}  // namespace tessaral::tools
