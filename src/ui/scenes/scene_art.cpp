/*
 * Loads a scene's script, background, foreground masks and figure pictures, and cuts from a figure
 * whatever the foreground hides. The constructor reads all that one stage and one sprite group
 * need, so composing a sprite later opens no archive. A failed read yields empty bytes, which end
 * as a blank background or as no sprite at all.
 */
#include "ui/scenes/scene_art.h"

#include "framework/files/indexed_archive.h"
#include "framework/images/image_forms.h"
#include "framework/images/planar_blit.h"

namespace tessaral {
namespace {

Bytes ReadOrEmpty(IndexedArchive& archive, int entry) { return archive.ReadEntry(entry).value_or(Bytes{}); }

}  // namespace

SceneScript LoadCanmScene(Scene scene) {
    IndexedArchive archive;
    archive.Open("A:CANMD.JX");
    return SceneScript(ReadOrEmpty(archive, static_cast<int>(scene)));
}

// The script has already replaced an unknown stage number by 0, so the index stays within kStages.
SceneArt::SceneArt(const SceneScript& scene) : stage_(kStages[scene.StageNumber()]) {
    LoadAnimationBackground(scene.StageNumber());
    LoadAnimationSprites(scene.SpriteGroup());
}

void SceneArt::LoadAnimationBackground(int stage) {
    IndexedArchive archive;
    archive.Open("A:CANMB.JX");
    background_ = ReadOrEmpty(archive, stage);
    background_.resize(PlanarImageBytes(stage_.size));
    for (const Occluder& occluder : stage_.Occluders()) {
        // An element is added even when the read fails, because ComposeActorSprite pairs masks_[i]
        // with occluders[i].
        Bytes& mask = masks_.emplace_back(ReadOrEmpty(archive, occluder.mask_entry));
        for (std::uint8_t& bits : mask) bits = static_cast<std::uint8_t>(~bits);
    }
}

void SceneArt::LoadAnimationSprites(int group) {
    IndexedArchive archive;
    archive.Open("A:CANMA.JX");
    for (const SpriteCell& cell : GetSpriteGroup(group)) {
        if (const std::optional<int> number = FindCellNumber(cell)) cells_[cell] = ReadOrEmpty(archive, *number);
    }
}

std::optional<SceneArt::Sprite> SceneArt::ComposeActorSprite(const Actor& actor) const {
    const auto cell = cells_.find({actor.sprite_set, static_cast<int>(actor.look)});
    if (cell == cells_.end()) return std::nullopt;
    const SpriteSet set = GetSpriteSet(actor.sprite_set);
    const std::size_t frame_size = PlanarImageBytes(set.size);
    // With 4 stored frames, frame 6 takes the picture of frame 2 and is mirrored below.
    const ByteSpan frame = Slice(cell->second, actor.frame % set.frames * frame_size, frame_size);
    if (frame.size() < frame_size) return std::nullopt;

    const Rect place = RectFromPoints(actor.position, set.size);
    Bytes image = actor.frame < set.frames ? Bytes(frame.begin(), frame.end()) : MirrorPlanarRows(frame, set.size.x);
    // The masks must line up with the column in which the figure is really drawn.
    const Point corner{place.x / kPixelsPerGroup * kPixelsPerGroup, place.y};
    for (std::size_t i = 0; i < masks_.size(); ++i) {
        const Occluder& occluder = stage_.occluders[i];
        if (!occluder.IsInFrontOf(place)) continue;
        // The shift by -corner turns stage coordinates into those of the image: a mask at y 92
        // over a figure at y 80 starts at row 12.
        DrawMonoToPlanesClipped({image, set.size}, RectAtOrigin(occluder.place, -corner), masks_[i],
                                MonoOperation::kErase);
    }
    return Sprite{place, std::move(image)};
}

}  // namespace tessaral
