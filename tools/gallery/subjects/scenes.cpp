/*
 * Shows the scene art in two ways: as loose sprite cells and stage backgrounds, and as finished
 * moments of the scripted animations. For the moments, the script is stepped to its end while its
 * actors are recorded, and then actors and background are painted together. Later actors cover
 * earlier ones, so painting relies on their arriving in depth order.
 */
#include "framework/files/indexed_archive.h"
#include "tools/data/picture/compose.h"
#include "tools/data/picture/decode.h"
#include "tools/gallery/gallery.h"
#include "ui/scenes/scene_art.h"

namespace tessaral::tools {
namespace {

constexpr int kMomentsOfAScene = 8;

std::vector<LabelledImage> Cells(int look) {
    std::vector<LabelledImage> cells;
    for (const SpriteCell& cell : AllSpriteCells()) {
        if (cell.look != look) continue;
        // Each cell from the list must have a number, since the result is dereferenced at once.
        const Bytes entry = LoadArchiveEntry("A:CANMA.JX", *FindCellNumber(cell));
        const auto [size, frames] = GetSpriteSet(cell.set);
        const Image column = Decode(entry, size.x, size.y * frames);
        Image row(size.x * frames, size.y);
        // Frames are stored one below another; frame 2 moves from y = 2 * size.y to x = 2 *
        // size.x.
        for (int i = 0; i < frames; ++i) Paste(row, Cropped(column, 0, i * size.y, size.x, size.y), i * size.x);
        cells.push_back({std::to_string(cell.set), row});
    }
    return cells;
}

std::vector<LabelledImage> Backgrounds() {
    std::vector<LabelledImage> pictures;
    for (const Stage& stage : kStages) {
        // The count so far is the entry index, so kStages must follow the archive's order.
        const Bytes entry = LoadArchiveEntry("A:CANMB.JX", static_cast<int>(pictures.size()));
        pictures.push_back({std::string(stage.name), Decode(entry, stage.size.x, stage.size.y)});
    }
    return pictures;
}

Image DrawMoment(const SceneArt& art, const std::vector<Actor>& actors) {
    Image picture = Decode(art.Background(), art.Size().x, art.Size().y);
    for (const Actor& actor : actors) {
        const std::optional<SceneArt::Sprite> sprite = art.ComposeActorSprite(actor);
        if (!sprite) continue;
        Overlay(picture, Decode(sprite->image, sprite->place.w, sprite->place.h), sprite->place.x, sprite->place.y);
    }
    return picture;
}

/// Evenly spaced moments, then the stage at each event.
std::vector<LabelledImage> Moments(SceneScript script) {
    const SceneArt art(script);
    std::vector<std::vector<Actor>> frames;
    std::vector<LabelledImage> events;
    // The end is tested before the next step, so a frame or event on the last tick still counts.
    for (SceneScript::TickResult tick; !tick.ended;) {
        tick = script.StepAnimationActors();
        // Keeps actors rather than pictures, so just the chosen frames need drawing.
        if (tick.frame_due) frames.push_back(script.ActorsByDepth());
        if (!tick.event) continue;
        const std::string label = "event " + std::to_string(static_cast<int>(*tick.event));
        events.push_back({label, DrawMoment(art, script.ActorsByDepth())});
    }
    std::vector<LabelledImage> moments;
    for (std::size_t i = 0; i < kMomentsOfAScene; ++i) {
        // Takes the middle of eight equal parts: 80 frames give 5, 15 and so on to 75. Fewer than
        // eight repeat some, but there must be at least one.
        const std::size_t frame = frames.size() * (2 * i + 1) / (2 * kMomentsOfAScene);
        moments.push_back({"frame " + std::to_string(frame), DrawMoment(art, frames[frame])});
    }
    moments.insert(moments.end(), events.begin(), events.end());
    return moments;
}

const GallerySubject kScenes("scenes", [](const Gallery& gallery) {
    for (int look = 0; look < kLookCount; ++look) {
        gallery.AddContactSheets("scene_cells_" + std::to_string(look), Cells(look));
    }
    gallery.AddContactSheets("scene_stages", Backgrounds(), 2);
    for (int number = 0; number <= static_cast<int>(Scene::kAudience); ++number) {
        const SceneScript script = LoadCanmScene(static_cast<Scene>(number));
        // Scenes that start without actors get no page.
        if (script.ActorsByDepth().empty()) continue;
        gallery.AddPage("scene_" + std::to_string(number), ContactSheet(Moments(script), 1));
    }
});

}  // namespace
}  // namespace tessaral::tools
