// Compiles data/battlefields/ into the battle maps and the sheet of the tiles that they use.
#include <vector>

#include "tools/data/battlefields/field_checks.h"
#include "tools/data/battlefields/tile_cutter.h"
#include "tools/data/common/archive_writer.h"
#include "tools/data/common/data_step.h"
#include "tools/data/common/files.h"

namespace tessaral::tools {
namespace {

void CompileBattlefields(const DataFolders& folders) {
    const std::vector<City> cities = ReadCities(Field::ReadFile(folders.data / "world/cities.toml"));
    // The kit is a temporary; the painter keeps its own images in pieces_.
    const FieldPainter painter(PictureKit(folders.data / "pictures/battle/terrain"));
    // One cutter serves all the fields, so equal quarters of different fields share a tile.
    TileCutter cutter(painter.Piece("castle"), painter.Piece("taken_castle"));

    std::vector<Battlefield> fields;
    for (const FieldPlan& plan : ReadFieldPlans(folders.data / "battlefields", cities)) {
        CheckFieldPlan(plan, cities);
        // The reference holds until the next emplace_back, so it must not outlive this turn of the
        // loop.
        Battlefield& field = fields.emplace_back();
        field.tiles = cutter.Cut(painter.Paint(plan), plan);
        field.zones = plan.zones;
        for (const Cell cell : kAllCells) field.terrain[cell] = plan.TerrainAt(cell);
    }
    WriteBinaryFile(folders.game / "HEXMAP.JX", WriteLzArchive(EncodeBattlefields(fields)));
    // The sheet is complete once the last field is cut. It forms a single archive entry and so
    // must keep within kMaxArchiveEntrySize.
    WriteBinaryFile(folders.game / "HEXGRP.JX", WriteLzArchive(std::vector<Bytes>{cutter.Sheet()}));
}

}  // namespace
}  // namespace tessaral::tools

int main(int argc, char** argv) {
    return tessaral::tools::RunDataStep(argc, argv, tessaral::tools::CompileBattlefields);
}
