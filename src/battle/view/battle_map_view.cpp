/*
 * Keeps a window of whole cells over the battlefield and turns the battle's state into cell
 * pictures inside it. `cells_` is the window in map cells and the clip of `context_` is its place
 * on the surface; conversions between cells and pixels need both. Drawing runs from `LookOf`,
 * which gathers the state of a cell, to `DrawCell`, which composes and blits it. Scrolling reuses
 * the pixels that stay in view and draws only the strips that come in.
 */
#include "battle/view/battle_map_view.h"

#include "battle/state/field.h"
#include "framework/timing/clock.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

constexpr int kEdgeBreadth = 16;

Point ClampPoint(Point point, Point low, Point high) { return MaxPoint(low, MinPoint(point, high)); }

}  // namespace

BattleMapView::BattleMapView(const BattlefieldTiles& tiles) : tiles_(tiles) {
    // The division drops a partial cell at the right or bottom edge, and the map's size caps the
    // rest.
    const Point room = (GetGameArea().Size() - Point{0, kInfoBarHeight}) / kCellPixels;
    cells_ = RectFromPoints({}, MinPoint(room, {kMapColumns, kMapRows}));
    context_.SetClip(RectFromPoints({0, kInfoBarHeight}, cells_.Size() * kCellPixels));
}

Rect BattleMapView::CellRect(Cell cell) const {
    return RectFromPoints((Point{cell.x, cell.y} - cells_.Position()) * kCellPixels, kCellSize);
}

Cell BattleMapView::ScreenToCell(Point point) const {
    if (!RectContainsPointStrict(point, context_.Clip())) return kNoCell;
    const Point cell = (point - context_.Clip().Position()) / kCellPixels + cells_.Position();
    return {cell.x, cell.y};
}

ScrollDirection BattleMapView::GetEdgeScrollDirection(Point point) const {
    ScrollDirection direction = ScrollDirection::kNone;
    if (!RectContainsPointStrict(point, GetGameArea())) return direction;
    // Pressing near an edge counts only while the map goes on beyond it. The tests are
    // independent, so a corner can give two directions at once.
    const Rect middle = InsetRect(context_.Clip(), kEdgeBreadth);
    // The way up is over the info bar.
    if (point.y < kInfoBarHeight && cells_.y > 0) direction |= ScrollDirection::kUp;
    if (point.y >= middle.Bottom() && cells_.Bottom() < kMapRows) direction |= ScrollDirection::kDown;
    if (point.x < middle.x && cells_.x > 0) direction |= ScrollDirection::kLeft;
    if (point.x >= middle.Right() && cells_.Right() < kMapColumns) direction |= ScrollDirection::kRight;
    return direction;
}

void BattleMapView::Scroll(ScrollDirection direction) {
    // Gives -1, 0 or 1 along one axis; opposite directions together cancel to 0.
    const auto along = [direction](ScrollDirection back, ScrollDirection forth) {
        return (HasAny(direction, forth) ? 1 : 0) - (HasAny(direction, back) ? 1 : 0);
    };
    ScrollBy(
        {along(ScrollDirection::kLeft, ScrollDirection::kRight), along(ScrollDirection::kUp, ScrollDirection::kDown)});
}

void BattleMapView::CenterOnCell(Cell cell) {
    if (!IsOpen() || !IsOnMap(cell)) return;
    // Halving the view puts the cell in the middle, and clamping keeps the view on the map: in a
    // view 10 cells wide, column 3 gives 3 - 5 = -2, so 0. The view then moves one cell at a time,
    // diagonally while both axes differ.
    const Point goal = ClampPoint(Point{cell.x, cell.y} - cells_.Size() / 2, {}, LastOrigin());
    while (cells_.Position() != goal) ScrollBy(ClampPoint(goal - cells_.Position(), {-1, -1}, {1, 1}));
}

// Takes at most one cell on each axis, because only one new column and one new row are drawn.
void BattleMapView::ScrollBy(Point step) {
    // Taken before the drawing, so that the time spent on it counts towards the tick.
    const Ticks started = GetTicks();
    {
        const ScreenUpdateBatch batch;
        const Point shift = step * kCellPixels;
        // The part of the old picture that is still in view after the step; it moves against the
        // direction of the scroll.
        const Rect kept = IntersectRects(context_.Bounds(), RectAtOrigin(context_.Bounds(), shift));
        context_.CopyScreenRect(kept, kept.Position() - shift);
        // Must come before the redrawing, since `CellRect` and the strips below are reckoned from
        // the new origin. A step of 1 to the east fills the last column, a step of -1 the first.
        cells_ = RectAtOrigin(cells_, step);
        if (step.x != 0) RedrawCells({step.x > 0 ? cells_.Right() - 1 : cells_.x, cells_.y, 1, cells_.h});
        if (step.y != 0) RedrawCells({cells_.x, step.y > 0 ? cells_.Bottom() - 1 : cells_.y, cells_.w, 1});
    }
    WaitUntilTick(started + 1);
}

CellLook BattleMapView::LookOf(Cell cell) const {
    CellLook look{.depot = IsCellDepot(cell),
                  .unit = GetUnitAtCell(cell),
                  .banner_phase = banner_phase_,
                  .burning = IsCellBurning(cell),
                  .weather = GetWeather(),
                  .marked = IsCellMarked(cell),
                  .out_of_skill_range = overlays_.contains(MapOverlay::kSkillRange) && !IsCellInSkillRange(cell)};
    // The cells to choose from are shown without rain, so that they stand out.
    const auto apply = [&](MapOverlay overlay, bool is_lit) {
        // An overlay that is off changes nothing. With both on, a cell lit by one and not by the
        // other gets clear weather and the shading too.
        if (!overlays_.contains(overlay)) return;
        if (is_lit) {
            look.weather = Weather::kClear;
        } else {
            look.out_of_reach = true;
        }
    };
    apply(MapOverlay::kDeployment, IsCellDeployable(cell));
    apply(MapOverlay::kMovementRange, IsCellInMoveRange(cell));
    return look;
}

void BattleMapView::DrawCell(Cell cell, const CellLook& look) const {
    if (IsCellInView(cell)) context_.BlitImage(CellRect(cell), ComposeCell(tiles_, cell, look));
}

void BattleMapView::RedrawCell(Cell cell) const { DrawCell(cell, LookOf(cell)); }

void BattleMapView::DrawUnitFlashed(Cell cell) const {
    CellLook look = LookOf(cell);
    look.flashed = true;
    DrawCell(cell, look);
}

void BattleMapView::RedrawCells(const Rect& cells) const {
    const ScreenUpdateBatch batch;
    for (int y = cells.y; y < cells.Bottom(); ++y) {
        for (int x = cells.x; x < cells.Right(); ++x) RedrawCell({x, y});
    }
}

void BattleMapView::SetOverlay(MapOverlay overlay, bool on) {
    if (on) {
        overlays_.insert(overlay);
    } else {
        overlays_.erase(overlay);
    }
}

void BattleMapView::SetCastleTileTaken(Cell cell) {
    if (!IsOnMap(cell)) return;
    // A cell covers 2 by 2 tiles: for cell (3, 5), quarter 2 is the tile at (6, 11). Empty tiles
    // are skipped. Each call shifts the tiles again, so call it once for a cell.
    for (int quarter = 0; quarter < kQuartersPerCell; ++quarter) {
        std::uint8_t& tile = tiles_.At(kCastleTileLayer, 2 * cell.x + quarter % 2, 2 * cell.y + quarter / 2);
        if (tile != kNoTile) tile -= kTakenCastleTileShift;
    }
}

BattleMapView& GetBattleMapView() {
    static BattleMapView view;
    return view;
}

}  // namespace tessaral
