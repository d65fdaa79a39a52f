/*
 * Composes any frame of a storyboard from drawings that are rendered once, up front. The
 * constructor stores each pose at every half-pixel shift; Shoot picks the pose and shift for a
 * moment and stacks the layers on black; FrameAt chooses the shot, mixes in the next one and
 * applies the fades at both ends of the movie.
 */
#include "tools/data/movies/camera.h"

#include <algorithm>
#include <cmath>

namespace tessaral::tools {
namespace {

constexpr int kDissolveTime = 500;
constexpr int kFadeTime = 700;

/// From clear at no time elapsed to opaque at the end of the duration.
int FadedIn(int elapsed, int duration) { return std::clamp(elapsed * kOpaque / duration, 0, kOpaque); }

std::vector<Cel> RenderShifts(const PictureKit& kit, const Layer& layer, const std::string& pose) {
    kit.Find(pose, layer.place);
    const auto size = kit.SizeOf(pose);
    if (!size) throw DataError(layer.place, '"' + pose + "\" has no size");
    const double scale = layer.scale * kOversampling;
    const Image image = kit.Render(pose, static_cast<int>(size->width * scale), static_cast<int>(size->height * scale),
                                   {"scale(" + std::to_string(scale) + ')', layer.colours});
    // Shoot finds a shift at y * kOversampling + x, so this order must stay: {1, 0} is entry 1 and
    // {0, 1} is entry 2.
    std::vector<Cel> shifts;
    for (int y = 0; y < kOversampling; ++y) {
        for (int x = 0; x < kOversampling; ++x) shifts.push_back(Cel::Reduced(image, kit.GetPalette(), {x, y}));
    }
    return shifts;
}

struct Coordinate {
    int pixel;
    int shift;
};

// Halfway from 0 to 5 is 2.5, which gives pixel 2 and shift 1. Rounding down, not towards zero,
// keeps the shift from going negative: -0.5 gives pixel -1 and shift 1.
Coordinate Between(int from, int to, double progress) {
    const double fine = std::round(std::lerp(from, to, progress) * kOversampling);
    const double pixel = std::floor(fine / kOversampling);
    return {static_cast<int>(pixel), static_cast<int>(fine - pixel * kOversampling)};
}

}  // namespace

Camera::Camera(const Storyboard& storyboard, const PictureKit& kit) : storyboard_(storyboard) {
    for (const Shot& shot : storyboard.shots) {
        for (const Layer& layer : shot.layers) {
            // Keyed by the layer's address, so the storyboard's vectors must not change
            // afterwards.
            for (const std::string& pose : layer.poses) poses_[&layer].push_back(RenderShifts(kit, layer, pose));
        }
    }
}

Cel Camera::Shoot(const Shot& shot, int time) const {
    // A shot is already moving while it dissolves in.
    const int start = std::max(0, shot.start - kDissolveTime);
    const double progress = static_cast<double>(time - start) / (shot.end - start);
    Cel frame = Cel::Black(kMovieSize);
    for (const Layer& layer : shot.layers) {
        const Coordinate x = Between(layer.from.x, layer.to.x, progress);
        const Coordinate y = Between(layer.from.y, layer.to.y, progress);
        const Shifts& pose = poses_.at(&layer)[time / layer.pace % layer.poses.size()];
        const Cel& cel = pose[y.shift * kOversampling + x.shift];
        // Measured from the start of the movie, not of the shot. Before that moment the opacity is
        // clamped to 0.
        const int opacity = layer.appears == 0 ? kOpaque : FadedIn(time - layer.appears, kFadeTime);
        for (int copy = 0; copy < layer.copies; ++copy) {
            frame.Overlay(cel, Point{x.pixel, y.pixel} + layer.spacing * copy, opacity);
        }
    }
    return frame;
}

Cel Camera::FrameAt(int time) const {
    const std::vector<Shot>& shots = storyboard_.shots;
    // The search leaves out the last shot, which is then the answer for any later time.
    const auto shot = std::find_if(shots.begin(), shots.end() - 1, [&](const Shot& each) { return time < each.end; });
    Cel frame = Shoot(*shot, time);
    // With a shot that ends at 8000, the next one has opacity 127 at 7750 and takes over at 8000.
    if (const int overlap = time - (shot->end - kDissolveTime); overlap > 0 && shot + 1 != shots.end()) {
        frame.Overlay(Shoot(shot[1], time), {}, FadedIn(overlap, kDissolveTime));
    }
    // The nearer end of the movie decides, so one ramp serves both fades.
    if (const int light = FadedIn(std::min(time, storyboard_.Length() - time), kFadeTime); light < kOpaque) {
        frame.Overlay(Cel::Black(kMovieSize), {}, kOpaque - light);
    }
    return frame;
}

}  // namespace tessaral::tools
