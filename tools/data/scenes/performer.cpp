/*
 * Records one shot for every beat that an actor performs. Continue and Travel both go through
 * Shoot, which turns the present state into a picture and a corner; Travel also moves the feet.
 */
#include "tools/data/scenes/performer.h"

#include <cstdlib>

#include "framework/images/image_forms.h"

namespace tessaral::tools {
namespace {

/// The ground is seen at a slant, so a step into the picture covers fewer pixels.
constexpr int kForeshortening = 2;

constexpr int DivideRoundingUp(int a, int b) { return (a + b - 1) / b; }

}  // namespace

Performer::Performer(const Repertoire& repertoire, int sprite_group, std::vector<std::string> costumes)
    : repertoire_(&repertoire), sprite_group_(sprite_group), costumes_(std::move(costumes)) {
    for (const std::string& costume : costumes_) {
        if (!repertoire.LookOf(costume)) throw std::invalid_argument("there is no costume '" + costume + "'");
    }
    // Needs at least one costume, each of them known.
    track_.look = *repertoire.LookOf(costumes_.front());
}

void Performer::Shoot(int phase) {
    const std::vector<std::string> poses = repertoire_->MotionNamed(state.motion).poses;
    const std::string& pose = poses[phase % poses.size()];
    std::optional<FrameNumber> picture = repertoire_->FindFrame(sprite_group_, costumes_, pose);
    if (!picture) {
        throw std::invalid_argument("sprite group " + std::to_string(sprite_group_) + " has no pose '" + pose +
                                    "' for " + costumes_.front());
    }
    const SpriteSet set = GetSpriteSet(picture->set);
    // The frames that face left follow all those that face right.
    if (state.faces_left) picture->frame += set.frames;
    // The middle is rounded down to a whole group, so that x stays a multiple: a width of 24 gives
    // 8.
    const Point anchor{set.size.x / 2 / kPixelsPerGroup * kPixelsPerGroup, set.size.y};
    track_.shots.push_back({state.feet - anchor, *picture});
}

void Performer::Continue(int beats) {
    // A crowd looks livelier when neighbours are out of step.
    const int column = std::abs(state.feet.x) / kPixelsPerGroup;
    for (int beat = 0; beat < beats; ++beat) Shoot(Beats() + column);
}

void Performer::Travel(Point destination) {
    const Point start = state.feet;
    const Point way = destination - start;
    const int pace = repertoire_->MotionNamed(state.motion).pace;
    const int beats = DivideRoundingUp(std::max(std::abs(way.x), std::abs(way.y) * kForeshortening), pace);
    if (way.x != 0) state.faces_left = way.x < 0;
    for (int beat = 1; beat <= beats; ++beat) {
        // Multiplying before dividing makes the last beat arrive exactly. For a way of (40, 12) at
        // pace 16 there are 3 beats, at x 8, 24 and 40 and y 4, 8 and 12.
        state.feet = start + Point{way.x / kPixelsPerGroup * beat / beats * kPixelsPerGroup, way.y * beat / beats};
        Shoot(beat - 1);
    }
    state.motion = "stand";
}

}  // namespace tessaral::tools
