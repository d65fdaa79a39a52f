/*
 * Draws the large spell figures straight onto the battle map, as single dots and lines that add up
 * over time. `PlayMapFigure` finds the middle of the cell and picks the figure; the drawing
 * functions pause between parts so that the figure is seen to grow. Nothing is saved beforehand:
 * the map is cleaned by a full redraw, which the pentagram skips.
 */
#include "battle/view/effects/map_figures.h"

#include <optional>

#include "battle/view/battle_map_view.h"
#include "core/state/preferences.h"
#include "ui/drawing/trigonometry.h"

namespace tessaral {
namespace {

constexpr int kFullTurn = 360;
constexpr int kUpward = -90;
/// A figure of dots pauses after so many degrees.
constexpr int kDegreesPerPause = 15;

constexpr int kPentagramRadius = 56;
constexpr int kPentagramRim = 6;
constexpr int kPentagramPoints = 5;
constexpr int kPentagramLineSteps = 2;

constexpr int kWaterRingRadius = 73;
constexpr int kSweepRingRadius = 64;
constexpr int kRingSpacing = 30;
constexpr int kRingArc = 120;
constexpr int kRingSteps = 4;

constexpr int kRippleSpacing = 16;
constexpr int kRippleSteps = 4;
constexpr int kWaterRipples = 8;
constexpr int kMeteorRipples = 6;

constexpr int kMeteorStrides = 12;
constexpr int kMeteorSteps = 2;
/// One stride of each of the meteor's trails, back toward the sky.
constexpr Point kMeteorTrails[] = {{6, -12}, {9, -11}, {11, -9}};

const DrawContext& Map() { return GetBattleMapView().Context(); }

void DrawArcPoint(Point centre, int radius, int angle) {
    Map().FillRect(RectFromPoints(centre + PointOnCircle(radius, angle), {1, 1}), colour::kWhite);
}

/// Clockwise, without the end angle.
void DrawArcDots(Point centre, int radius, int start, int end) {
    const ScreenUpdateBatch batch;
    for (int angle = start; angle < end; ++angle) DrawArcPoint(centre, radius, angle);
}

void DrawCircleDots(Point centre, int radius) { DrawArcDots(centre, radius, 0, kFullTurn); }

/// A double circle is traced, then the star in one stroke.
void DrawPentagram(Point centre, int radius) {
    // 24 pauses, with 15 degrees of both circles, of radius 56 and 62, drawn before each.
    for (int angle = kUpward; angle < kUpward + kFullTurn; angle += kDegreesPerPause) {
        for (const int rim : {0, kPentagramRim}) DrawArcDots(centre, radius + rim, angle, angle + kDegreesPerPause);
        WaitStep();
    }
    // Taking every third point visits 0, 3, 1, 4, 2 and then 0 again, so five lines close the
    // star. The points lie 72 degrees apart, the first straight up.
    const auto tip = [&](int line) {
        const int point = 3 * line % kPentagramPoints;
        return centre + PointOnCircle(radius, kUpward + point * kFullTurn / kPentagramPoints);
    };
    for (int line = 0; line < kPentagramPoints; ++line) {
        Map().DrawLine(tip(line), tip(line + 1), colour::kWhite);
        WaitSteps(kPentagramLineSteps);
    }
}

/// Twelve arcs whirl out of the centre, or into it, with a cry at every pause.
void DrawRing(Point centre, int radius, bool outward) {
    std::optional<ScreenUpdateBatch> batch;
    // The batch gathers 15 steps and is ended before each pause so that they show. Pauses fall on
    // steps 0, 15 and so on to 105; the last 14 steps appear when the batch ends on return.
    for (int step = 0; step < kRingArc; ++step) {
        if (!batch) batch.emplace();
        // Each arc belongs to a circle through the centre, so turn 0 lies on the centre itself and
        // turn 120 about 1.7 radii away. Counting the turn down draws the same arcs inward.
        const int turn = outward ? step : kRingArc - step;
        for (int spoke = 0; spoke < kFullTurn; spoke += kRingSpacing) {
            DrawArcPoint(centre + PointOnCircle(radius, spoke), radius, spoke - kFullTurn / 2 + turn);
        }
        if (step % kDegreesPerPause != 0) continue;
        batch.reset();
        PlaySoundEffect(SoundEffect::kSpellCast);
        WaitSteps(kRingSteps);
    }
    StopSoundEffect();
}

void DrawRipples(Point centre, int count) {
    for (int ripple = 1; ripple <= count; ++ripple) {
        DrawCircleDots(centre, ripple * kRippleSpacing);
        WaitSteps(kRippleSteps);
    }
}

void DrawMeteor(Point target) {
    // Each piece ends where the next begins, and the last one, at stride 1, ends on the target.
    // The first trail starts at (72, -144) from it.
    for (int stride = kMeteorStrides; stride > 0; --stride) {
        for (const Point trail : kMeteorTrails) {
            const Point from = target + trail * stride;
            const Point to = from - trail;
            for (const int edge : {-1, 1}) Map().DrawLine(from + Point{edge, 0}, to + Point{edge, 0}, colour::kRed);
            // White goes over the red edges, which would otherwise cover parts of it.
            Map().DrawLine(from, to, colour::kWhite);
        }
        WaitSteps(kMeteorSteps);
    }
    // Circles 16 pixels apart, out to a radius of 96.
    DrawRipples(target, kMeteorRipples);
}

}  // namespace

void PlayMapFigure(MapFigure figure, Cell centre) {
    const BattleMapView& map = GetBattleMapView();
    // Only the centre is tested; the figure itself may reach beyond the view.
    if (!map.IsCellInView(centre)) return;
    const Point middle = map.CellRect(centre).Position() + kCellSize / 2;
    switch (figure) {
        // The star is silent, and stays while the hermit speaks and his cure is seen.
        case MapFigure::kPentagram: DrawPentagram(middle, kPentagramRadius); return;
        case MapFigure::kWaterRing: DrawRing(middle, kWaterRingRadius, /*outward=*/false); break;
        case MapFigure::kSweepRing: DrawRing(middle, kSweepRingRadius, /*outward=*/true); break;
        case MapFigure::kMeteor:
            PlaySoundEffect(SoundEffect::kSpellCast);
            DrawMeteor(middle);
            break;
    }
    // Reached by every figure but the pentagram. The meteor's sound is still on here, while
    // `DrawRing` has stopped its own.
    WaitMessageSpeed(1);
    StopSoundEffect();
    map.Redraw();
    // The ripples of the water ring start on a clean map, and so need a second redraw after them.
    if (figure != MapFigure::kWaterRing) return;
    DrawRipples(middle, kWaterRipples);
    map.Redraw();
}

}  // namespace tessaral
