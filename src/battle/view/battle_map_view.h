// The part of the battlefield that shows below the info bar: its cells and pixels, its scrolling and its drawing.
#pragma once

#include <set>

#include "battle/presenter/display.h"
#include "battle/view/cell_renderer.h"
#include "ui/drawing/draw_context.h"
#include "ui/screen/scroll_cursor.h"

namespace tessaral {

inline constexpr int kInfoBarHeight = 48;
inline constexpr Point kCellSize{kCellPixels, kCellPixels};

class BattleMapView {
public:
    /// A closed view has no cell in view, so nothing is drawn on it.
    BattleMapView() = default;
    /// As many whole cells as the game area has room for, from the north-west corner. Does not draw.
    explicit BattleMapView(const BattlefieldTiles& tiles);

    bool IsOpen() const { return cells_.w > 0; }
    const DrawContext& Context() const { return context_; }

    // Cells and pixels.

    /// The cell in the top left corner.
    Cell Origin() const { return {cells_.x, cells_.y}; }
    bool IsCellInView(Cell cell) const { return RectContainsPoint({cell.x, cell.y}, cells_); }
    /// The cell's square in `Context()`.
    Rect CellRect(Cell cell) const;
    /// The same on the surface.
    Rect CellScreenRect(Cell cell) const { return RectAtOrigin(CellRect(cell), context_.Clip().Position()); }
    /// `kNoCell` outside the view and on its outermost pixels, where a pointer that has left the window rests.
    Cell ScreenToCell(Point point) const;

    // Scrolling, one cell a tick.

    /// The way that a press at this point of the surface would scroll.
    ScrollDirection GetEdgeScrollDirection(Point point) const;
    /// The view must have room to move that way.
    void Scroll(ScrollDirection direction);
    void CenterOnCell(Cell cell);

    // Drawing. A cell out of view is ignored.

    /// From the battle record and the overlays that are on.
    CellLook LookOf(Cell cell) const;
    void DrawCell(Cell cell, const CellLook& look) const;
    void RedrawCell(Cell cell) const;
    void DrawUnitFlashed(Cell cell) const;
    void Redraw() const { RedrawCells(cells_); }

    // None of these draws.

    void SetOverlay(MapOverlay overlay, bool on);
    void SetCastleTileTaken(Cell cell);
    int BannerPhase() const { return banner_phase_; }
    void SetBannerPhase(int phase) { banner_phase_ = phase; }

private:
    Point LastOrigin() const { return Point{kMapColumns, kMapRows} - cells_.Size(); }
    void ScrollBy(Point step);
    void RedrawCells(const Rect& cells) const;

    BattlefieldTiles tiles_;
    /// Counted in cells.
    Rect cells_;
    DrawContext context_{Rect{}};
    std::set<MapOverlay> overlays_;
    int banner_phase_ = 0;
};

/// Closed except while a battle is on the screen.
BattleMapView& GetBattleMapView();

}  // namespace tessaral
