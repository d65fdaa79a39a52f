// Cuts painted fields into quarter tiles, and gathers the different ones into the tile sheet.
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "framework/base/bytes.h"
#include "tools/data/battlefields/field_painter.h"

namespace tessaral::tools {

class TileCutter {
public:
    /// The two castles get the first tiles of their layer, so that the taken one lies where the game looks for it.
    TileCutter(const Image& castle, const Image& taken_castle);

    /// It is an error when a layer's share of the sheet is used up, or a castle has no taken picture.
    BattlefieldTiles Cut(const FieldLayers& layers, const FieldPlan& plan);

    const Bytes& Sheet() const { return sheet_; }

private:
    std::uint8_t Add(int layer, const Bytes& tile, const SourcePlace& place);
    std::uint8_t NumberOf(int layer, const Image& quarter, const SourcePlace& place);

    Bytes sheet_;
    std::array<int, kTileLayers> counts_{};
    std::array<std::map<Bytes, std::uint8_t>, kTileLayers> numbers_;
};

}  // namespace tessaral::tools
