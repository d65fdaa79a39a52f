// compile_scenes DATA_FOLDER GAME_FOLDER: the sprites, stages and scripts of the animated scenes.
#include <algorithm>

#include "tools/data/common/archive_writer.h"
#include "tools/data/common/data_step.h"
#include "tools/data/common/files.h"
#include "tools/data/picture/compose.h"
#include "tools/data/picture/encode.h"
#include "tools/data/scenes/assembler.h"
#include "tools/data/scenes/figure_kit.h"
#include "tools/data/scenes/notation.h"
#include "tools/data/scenes/rehearsal.h"
#include "ui/scenes/stages.h"

namespace tessaral::tools {
namespace {

// One entry for each sprite cell, in the order of AllSpriteCells, with the frames of its poses
// back to back. The size comes from the cell's sprite set, so all frames of an entry have the same
// dimensions.
std::vector<Bytes> BuildCells(const Repertoire& repertoire, const FigureKit& figures) {
    std::vector<Bytes> entries;
    for (const SpriteCell& cell : AllSpriteCells()) {
        const CellContent& content = repertoire.ContentOf(cell);
        ByteWriter frames;
        for (const std::string& pose : content.poses) {
            const Image frame = figures.Render(content.costume, pose, GetSpriteSet(cell.set).size);
            frames.WriteBytes(Encode(frame, PictureForm::kPlanar4));
        }
        entries.push_back(frames.Take());
    }
    return entries;
}

/// A stage is two drawings: NAME_back, and over it NAME_front, from which the masks are cut.
std::vector<Bytes> BuildStages(const PictureKit& kit) {
    std::vector<Bytes> entries;
    // Ordered by mask entry, so that the masks can follow the pictures of all stages in ascending
    // order, whichever stage they belong to. Occluders that share a mask entry leave one mask, the
    // last one made.
    std::map<int, Bytes> masks;
    for (const Stage& stage : kStages) {
        const std::string name(stage.name);
        Image picture = kit.Render(name + "_back", stage.size.x, stage.size.y);
        for (const Occluder& occluder : stage.Occluders()) {
            // The front is rendered only for a stage with occluders; a stage without any needs no
            // NAME_front drawing.
            const Image front = kit.Render(name + "_front", stage.size.x, stage.size.y);
            Overlay(picture, front);
            const Rect& place = occluder.place;
            // The mask is cut in the occluder's own coordinates: its pixel (0, 0) is the front's
            // pixel at the corner of `place`. A bit is set where the front is clear.
            const auto is_open = [&](int x, int y) { return front.At(place.x + x, place.y + y) == kClear; };
            masks[occluder.mask_entry] = Encode(MakeImage(place.w, place.h, is_open), PictureForm::kMono);
        }
        entries.push_back(Encode(picture, PictureForm::kPlanar4));
    }
    for (const auto& mask : masks) entries.push_back(mask.second);
    return entries;
}

std::map<int, Choreography> ReadAllScenes(const std::filesystem::path& folder, const Repertoire& repertoire) {
    std::map<int, Choreography> scenes;
    for (const std::filesystem::path& file : FindFiles(folder, ".scene")) {
        for (const Choreography& scene : ReadScenes(file.string(), ReadTextFile(file), repertoire)) {
            // Numbers must be unique across all files, not just within one; the error points at
            // the scene that was read second.
            if (!scenes.emplace(scene.number, scene).second) throw DataError(scene.place, "this number is taken");
        }
    }
    return scenes;
}

std::vector<Bytes> BuildScripts(const std::filesystem::path& folder, const Repertoire& repertoire) {
    std::map<int, Choreography> scenes = ReadAllScenes(folder, repertoire);
    std::vector<Bytes> entries;
    for (const SceneContract& contract : SceneContracts()) {
        const int number = static_cast<int>(contract.scene);
        // Taking the scene out of the map leaves behind only those that no contract asks for,
        // which the check after the loop reports.
        const auto source = scenes.extract(number);
        if (!source) throw DataError({folder.string()}, "scene " + std::to_string(number) + " is missing");
        // The index of an entry is the scene's number. If the first contract is for scene 5,
        // entries 0 to 4 are filled with empty scenes until their own turn comes; the maximum
        // keeps a lower number from cutting the list short.
        entries.resize(std::max<std::size_t>(entries.size(), number + 1), EmptyScene());
        entries[number] = AssembleScene(source.mapped());
        // The finished bytes are played, not the choreography, so that faults of the assembling
        // show up as well.
        Rehearse(entries[number], contract, source.mapped().place);
    }
    if (!scenes.empty()) throw DataError(scenes.begin()->second.place, "the game plays no scene of this number");
    return entries;
}

void CompileScenes(const DataFolders& folders) {
    // The same repertoire serves the sprites and the scripts, since the frame numbers in the
    // scripts must match the order in which the poses are drawn.
    const Repertoire repertoire(Field::ReadFile(folders.data / "scenes/cells.toml"));
    const auto write = [&](const char* file, const std::vector<Bytes>& entries) {
        WriteBinaryFile(folders.game / file, WriteIndexedArchive(entries));
    };
    write("CANMA.JX", BuildCells(repertoire, FigureKit(folders.data)));
    write("CANMB.JX", BuildStages(PictureKit(folders.data / "pictures/scene_stages")));
    write("CANMD.JX", BuildScripts(folders.data / "scenes", repertoire));
}

}  // namespace
}  // namespace tessaral::tools

int main(int argc, char** argv) { return tessaral::tools::RunDataStep(argc, argv, tessaral::tools::CompileScenes); }
