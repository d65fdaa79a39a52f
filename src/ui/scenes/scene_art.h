// The pictures of one scene, read from CANMA.JX and CANMB.JX. What cannot be read is left blank.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/base/bytes.h"
#include "ui/scenes/scene_script.h"
#include "ui/scenes/sprite_sets.h"
#include "ui/scenes/stages.h"

namespace tessaral {

/// Empty, which is a scene that ends at once, when the entry cannot be read.
SceneScript LoadCanmScene(Scene scene);

class SceneArt {
public:
    struct Sprite {
        Rect place;   ///< On the stage.
        Bytes image;  ///< Planar; colour 0 is transparent.
    };

    explicit SceneArt(const SceneScript& scene);

    Point Size() const { return stage_.size; }
    /// Planar.
    ByteSpan Background() const { return background_; }

    /// The actor's frame, less what the foreground covers; nothing when the scene has not loaded it.
    std::optional<Sprite> ComposeActorSprite(const Actor& actor) const;

private:
    void LoadAnimationBackground(int stage);
    void LoadAnimationSprites(int group);

    const Stage& stage_;
    Bytes background_;
    std::vector<Bytes> masks_;  ///< One for each occluder; a set bit covers.
    std::map<SpriteCell, Bytes> cells_;
};

}  // namespace tessaral
