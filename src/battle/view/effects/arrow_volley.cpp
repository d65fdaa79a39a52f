/*
 * Animates arrows flying between the cells of two units. `AnimateArrowVolley` builds a `Volley`,
 * whose arrows share six random paths, then restores the map, moves the arrows and draws them,
 * frame by frame, until all have landed or the frame limit is reached. An arrow goes from waiting
 * through flying to landed. `IsOver` must be false before anything is drawn, since `ArrowPoint`
 * divides by `strides_`.
 */
#include "battle/view/effects/arrow_volley.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "battle/state/units.h"
#include "battle/view/battle_map_view.h"
#include "battle/view/effects/effect_stage.h"
#include "core/state/preferences.h"
#include "framework/base/random.h"
#include "framework/input/keys.h"

namespace tessaral {
namespace {

constexpr int kPathCount = 6;
constexpr int kMostArrows = 20;
constexpr int kSoldiersPerArrow = 500;
constexpr int kCellMargin = 4;
/// An arrow is one stride long, and flies two a frame.
constexpr int kStridePixels = 5;
constexpr int kStridesPerFrame = 2;
constexpr int kLooseChance = 10;
// Arrows leave at random, so this bounds the animation however long the last ones wait.
constexpr int kMostFrames = 251;
constexpr int kStepsPerFrame = 2;

Point RandomPointIn(const Rect& cell) {
    const Rect inner = InsetRect(cell, kCellMargin);
    const int x = RandomBelow(inner.w);
    const int y = RandomBelow(inner.h);
    return inner.Position() + Point{x, y};
}

class Volley {
public:
    // The longer axis sets the number of strides: cells 96 pixels apart across and 32 down give 96
    // / 5 = 19.
    Volley(const Rect& from, const Rect& to, int arrows)
        : strides_(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) / kStridePixels), arrows_(arrows) {
        for (Path& path : paths_) {
            path.start = RandomPointIn(from);
            path.end = RandomPointIn(to);
        }
    }

    bool IsOver() const {
        return strides_ == 0 || std::all_of(arrows_.begin(), arrows_.end(),
                                            [](const Arrow& arrow) { return arrow.state == State::kLanded; });
    }

    void Step() {
        for (std::size_t index = 0; index < arrows_.size(); ++index) {
            Arrow& arrow = arrows_[index];
            // An arrow that leaves is drawn at stride 0 first, and moves from the next frame on.
            // When none is flying, a waiting arrow leaves whatever the chance says, so the sky is
            // not left empty while arrows wait.
            if (arrow.state == State::kFlying) {
                arrow.stride += kStridesPerFrame;
                if (arrow.stride >= strides_) arrow.state = State::kLanded;
            } else if (arrow.state == State::kWaiting && (ChancePercent(kLooseChance) || IsSkyEmpty()) &&
                       !HasJustLeft(arrows_[index % kPathCount])) {
                arrow.state = State::kFlying;
            }
        }
    }

    void Draw() const {
        const DrawContext& map = GetBattleMapView().Context();
        for (std::size_t index = 0; index < arrows_.size(); ++index) {
            if (arrows_[index].state != State::kFlying) continue;
            const Path& path = paths_[index % kPathCount];
            // A flying arrow's stride is below `strides_`, so its tip goes no further than the end
            // of the path.
            map.DrawLine(ArrowPoint(path, arrows_[index].stride), ArrowPoint(path, arrows_[index].stride + 1),
                         colour::kWhite);
        }
    }

private:
    enum class State { kWaiting, kFlying, kLanded };

    struct Arrow {
        State state = State::kWaiting;
        int stride = 0;
    };

    struct Path {
        Point start;
        Point end;
    };

    /// Two arrows on one spot would look like one.
    static bool HasJustLeft(const Arrow& arrow) { return arrow.state == State::kFlying && arrow.stride == 0; }

    bool IsSkyEmpty() const {
        return std::none_of(arrows_.begin(), arrows_.end(),
                            [](const Arrow& arrow) { return arrow.state == State::kFlying; });
    }

    /// On an arc that rises toward the middle.
    Point ArrowPoint(const Path& path, int stride) const {
        // Dividing last loses less to rounding. The arc is then added to y: with 12 strides,
        // stride 6 gives 36 / 13 - 6 = -4, four pixels up, and stride 0 gives none.
        const Point on_line = (path.end * stride + path.start * (strides_ - stride)) / strides_;
        return on_line + Point{0, stride * stride / (strides_ + 1) - stride};
    }

    int strides_;
    std::array<Path, kPathCount> paths_;
    std::vector<Arrow> arrows_;
};

}  // namespace

void AnimateArrowVolley(OfficerId from, OfficerId to, bool fire) {
    if (!IsUnitInView(from) || !IsUnitInView(to)) return;
    // 4,000 soldiers loose 8 arrows, 2,000 still loose 6, one for each path, and 15,000 no more
    // than 20.
    const int arrows = std::clamp(GetUnitFightingSoldiers(from) / kSoldiersPerArrow, kPathCount, kMostArrows);
    Volley volley(UnitRect(from), UnitRect(to), arrows);
    if (volley.IsOver()) return;
    PlaySoundEffect(fire ? SoundEffect::kFireArrows : SoundEffect::kArrows);
    FlushKeys();
    const EffectStage stage({GetBattleMapView().Context().Bounds()});
    EffectPace pace;
    for (int frame = 0; frame < kMostFrames && !volley.IsOver(); ++frame) {
        {
            // The batch ends with this block, before the wait.
            const ScreenUpdateBatch batch;
            stage.Restore();
            volley.Step();
            volley.Draw();
        }
        pace.Wait(kStepsPerFrame);
    }
    // Also wipes arrows still in flight when the frame limit ends the loop.
    stage.Restore();
    StopSoundEffect();
}

}  // namespace tessaral
