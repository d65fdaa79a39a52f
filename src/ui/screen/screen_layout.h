// The two rectangles that everything on the screen is placed by, and the drawing context that all screens share.
#pragma once

#include "framework/base/geometry.h"
#include "ui/drawing/draw_context.h"

namespace tessaral {

inline constexpr Point kPlayAreaSize{640, 400};
/// Windows stand on columns of this many pixels.
inline constexpr int kWindowGrid = 8;

/// The whole surface, in whole cells of 16 pixels: from 640 x 400 to 800 x 592. The map fills it and windows stay in
/// it.
Rect GetGameArea();
/// The 640 x 400 in the middle of the game area, for what is laid out alike on every screen: event scripts, the logo,
/// the ending picture, the ruler choice and the officer editor.
Rect GetPlayArea();

/// Where the two speech windows of a conversation stand.
Point GetUpperSpeechAnchor();
Point GetLowerSpeechAnchor();

/// Rounded toward zero to the window grid.
constexpr int TruncateToGrid(int value) { return value / kWindowGrid * kWindowGrid; }
/// Rounded to the nearest line of the grid.
constexpr int RoundToGrid(int value) { return (value + kWindowGrid / 2) & ~(kWindowGrid - 1); }
/// Each coordinate rounded to the nearest line of the grid; then `low` if below it, else `high` if above that.
Point SnapPointToGrid(Point point, Point low, Point high);

/// A rectangle in the middle of the game area, both coordinates rounded down, or up, to the grid.
Rect CentreOnGrid(Point size);
Rect CentreOnGridRoundingUp(Point size);
/// `rect` moved just far enough to lie in the game area; one that is too large starts at its top or left edge.
Rect KeepInGameArea(const Rect& rect);

/// Covers the game area.
DrawContext& GetMainContext();

/// To be called whenever the surface has been given a size: resets the drawing state, sets bold text, fades to black.
void SetUpScreenLayout();

}  // namespace tessaral
