// compile_duel DATA_FOLDER GAME_FOLDER: the two riders, the duel screen and the tournament's bracket.
#include "battle/art/duel_sheets.h"
#include "calendar/tournament/bracket_sheet.h"
#include "tools/data/common/data_step.h"
#include "tools/data/common/files.h"
#include "tools/data/duel/rider.h"
#include "tools/data/picture/compose.h"
#include "tools/data/picture/sheet.h"

namespace tessaral::tools {
namespace {

// The side a rider looks towards, so the left rider faces right.
enum class Faces { kRight, kLeft };

// Renders one picture for each pose and two missiles, then hands them by name to BuildSheet.
// Everything is drawn facing right, so both riders can share one set of poses.
Bytes BuildRider(const PictureKit& kit, const std::vector<RiderPose>& poses, const RiderLook& look, Faces faces) {
    constexpr SheetPicture kFrame = kRiderSheet["rider"];
    ComposedPictures pictures;
    for (int index = 0; const RiderPose& pose : poses) {
        // Poses are numbered from 0 in the order of the source, so moving one there changes which
        // picture it becomes.
        pictures["rider_" + std::to_string(index++)] =
            kit.RenderMarkup(ComposeRider(pose, look), kFrame.width, kFrame.height, pose.place);
    }
    for (const SheetPicture& missile : {kRiderSheet["arrow"], kRiderSheet["dagger"]}) {
        // Moves the origin to the middle of the picture and then turns by the look's slope. A
        // picture of 24 by 8 would get translate(12 4).
        const std::string placing = "translate(" + std::to_string(missile.width / 2) + ' ' +
                                    std::to_string(missile.height / 2) + ") rotate(" + std::to_string(look.slope) + ')';
        pictures[std::string(missile.name)] = kit.Render(missile.name, missile.width, missile.height, {placing, ""});
    }
    if (faces == Faces::kLeft) {
        // Mirroring the finished pictures turns the missiles along with the rider.
        for (auto& picture : pictures) picture.second = Mirrored(picture.second);
    }
    return BuildSheet(kRiderSheet, kit, pictures);
}

// Joins a subject's own pictures with the ornaments in one kit, for the arena and the bracket.
PictureKit KitWithOrnament(const DataFolders& folders, const std::string& subject) {
    PictureKit kit(folders.data / "pictures" / subject);
    kit.Add(folders.data / "pictures/ornament");
    return kit;
}

void CompileDuel(const DataFolders& folders) {
    const RiderSource source = ReadRiderSource(folders.data / "duel/poses.toml");
    // Both riders are built from the same pieces and poses; they differ in their look and in the
    // side they face.
    const PictureKit pieces(folders.data / "pictures/duel_riders");
    WriteBinaryFile(folders.game / kLeftRiderFile, BuildRider(pieces, source.poses, source.left, Faces::kRight));
    WriteBinaryFile(folders.game / kRightRiderFile, BuildRider(pieces, source.poses, source.right, Faces::kLeft));
    WriteBinaryFile(folders.game / kArenaFile, BuildSheet(kArenaSheet, KitWithOrnament(folders, "duel_arena")));
    WriteBinaryFile(folders.game / kBracketFile, BuildSheet(kBracketSheet, KitWithOrnament(folders, "bracket")));
}

}  // namespace
}  // namespace tessaral::tools

int main(int argc, char** argv) { return tessaral::tools::RunDataStep(argc, argv, tessaral::tools::CompileDuel); }
