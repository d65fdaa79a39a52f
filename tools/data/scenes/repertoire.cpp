/*
 * Reads the table of costumes, poses and motions once, checks it against the cells that the game
 * has, and then answers which frame shows a pose. The constructor fills the looks before the
 * cells, because ReadCells needs the look of each costume. FindFrame joins the parts: it walks the
 * cells of a group and reaches the other costumes through their looks. Nothing changes after
 * construction.
 */
#include "tools/data/scenes/repertoire.h"

#include <algorithm>

namespace tessaral::tools {
namespace {

constexpr int kFastestPace = 64;

std::string Describe(SpriteCell cell) {
    return "set " + std::to_string(cell.set) + " in look " + std::to_string(cell.look);
}

}  // namespace

Repertoire::Repertoire(const Field& source) {
    for (const auto& [costume, look] : source["looks"].Entries()) looks_[costume] = look.Number(0, kLookCount - 1);
    for (const auto& [name, motion] : source["motions"].Entries()) {
        motion.AllowOnly({"poses", "pace"});
        motions_[name].poses = motion["poses"].Words();
        if (motions_[name].poses.empty()) motion.Fail("a motion needs a pose");
        // A motion without a pace keeps the default of 8 from Motion.
        if (const std::optional<Field> pace = motion.Find("pace")) motions_[name].pace = pace->Number(1, kFastestPace);
    }
    for (const Field& row : source["cells"].Items()) ReadCells(row);
    // ReadCells refuses cells that the game lacks; this pass refuses those that the game has and
    // the table leaves out.
    for (const SpriteCell& cell : AllSpriteCells()) {
        if (!cells_.contains(cell)) source["cells"].Fail(Describe(cell) + " is missing");
    }
    for (int group = 0; group < kSpriteGroupCount; ++group) groups_.push_back(GetSpriteGroup(group));
}

void Repertoire::ReadCells(const Field& row) {
    const std::vector<Field> columns = row.Items(3);
    const int set = columns[0].Number(0, kSpriteSetCount - 1);
    const std::vector<std::string> poses = columns[2].Words();
    const int frames = GetSpriteSet(set).frames;
    if (std::ssize(poses) != frames) row.Fail("this set has " + std::to_string(frames) + " frames");

    for (const std::string& costume : columns[1].Words()) {
        const std::optional<int> look = LookOf(costume);
        // Fail has to leave the method, since the look is read right after.
        if (!look) row.Fail("the costume '" + costume + "' has no look");
        const SpriteCell cell{set, *look};
        if (!FindCellNumber(cell)) row.Fail("the game has no " + Describe(cell));
        // Cells are kept by look, not by costume, so two costumes that share a look collide here
        // when both claim one set, even within a row.
        if (!cells_.emplace(cell, CellContent{costume, poses}).second) row.Fail(Describe(cell) + " is given twice");
    }
}

std::optional<int> Repertoire::LookOf(const std::string& costume) const {
    const auto found = looks_.find(costume);
    return found == looks_.end() ? std::nullopt : std::optional(found->second);
}

Motion Repertoire::MotionNamed(const std::string& name) const {
    const auto found = motions_.find(name);
    return found == motions_.end() ? Motion{{name}} : found->second;
}

std::optional<FrameNumber> Repertoire::FindFrame(int group, const std::vector<std::string>& costumes,
                                                 const std::string& pose) const {
    const std::vector<SpriteCell>& loaded = groups_.at(group);
    for (const SpriteCell& cell : loaded) {
        const std::vector<std::string>& poses = cells_.at(cell).poses;
        const auto frame = std::find(poses.begin(), poses.end(), pose) - poses.begin();
        if (frame == std::ssize(poses)) continue;

        // The frame must have the same number for every costume, so each is looked up in the same
        // set under its own look. Costumes may share a look, which is why the cell's costume is
        // compared too.
        const auto shows_pose = [&](const std::string& costume) {
            const SpriteCell dressed{cell.set, looks_.at(costume)};
            return std::find(loaded.begin(), loaded.end(), dressed) != loaded.end() &&
                   cells_.at(dressed).costume == costume && cells_.at(dressed).poses[frame] == pose;
        };
        // With no costumes this holds at once, and the first loaded cell with the pose decides.
        if (std::all_of(costumes.begin(), costumes.end(), shows_pose)) {
            return FrameNumber{cell.set, static_cast<int>(frame)};
        }
    }
    return std::nullopt;
}

}  // namespace tessaral::tools
