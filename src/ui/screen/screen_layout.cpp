/*
 * Works out where windows, speeches and the play area go on surfaces of different sizes, and
 * prepares the main drawing context. Positions derive from the game area, which is measured from
 * the surface at each call. SetUpScreenLayout sets the clip once, so it does not follow a later
 * change of size.
 */
#include "ui/screen/screen_layout.h"

#include "framework/base/run_state.h"
#include "ui/screen/palettes.h"

namespace tessaral {
namespace {

constexpr int kScreenCell = 16;
constexpr Point kUpperSpeechOffset{16, 16};
constexpr int kLowerSpeechLeft = 256;
constexpr int kLowerSpeechFromBottom = 144;

int SnapToGrid(int value, int low, int high) {
    const int snapped = RoundToGrid(value);
    // The limits apply after rounding, so a limit off the grid is returned as it is. If they
    // cross, low wins.
    return snapped < low ? low : std::min(snapped, high);
}

Point CentredPosition(Point size) { return (GetGameArea().Size() - size) / 2; }

Rect OnGrid(Point position, Point size) { return RectFromPoints(position / kWindowGrid * kWindowGrid, size); }

}  // namespace

// Cuts off partial cells: 600 lines give 592.
Rect GetGameArea() { return RectFromPoints({}, GetSurfaceSize() / kScreenCell * kScreenCell); }

Rect GetPlayArea() {
    const Point size{kPlayAreaSize.x, std::min(GetGameArea().h, kPlayAreaSize.y)};
    return RectFromPoints(CentredPosition(size), size);
}

Point GetUpperSpeechAnchor() { return GetPlayArea().Position() + kUpperSpeechOffset; }

Point GetLowerSpeechAnchor() {
    const Rect area = GetPlayArea();
    return {area.x + kLowerSpeechLeft, area.Bottom() - kLowerSpeechFromBottom};
}

Point SnapPointToGrid(Point point, Point low, Point high) {
    return {SnapToGrid(point.x, low.x, high.x), SnapToGrid(point.y, low.y, high.y)};
}

Rect CentreOnGrid(Point size) { return OnGrid(CentredPosition(size), size); }

Rect CentreOnGridRoundingUp(Point size) {
    // The division in OnGrid drops the remainder, so adding one less than the grid rounds up and
    // leaves exact positions alone.
    return OnGrid(CentredPosition(size) + Point{kWindowGrid - 1, kWindowGrid - 1}, size);
}

Rect KeepInGameArea(const Rect& rect) {
    // The maximum comes last, so a rectangle too large for the area starts at 0 and runs over the
    // far edge.
    return RectFromPoints(MaxPoint(MinPoint(rect.Position(), GetGameArea().Size() - rect.Size()), {}), rect.Size());
}

DrawContext& GetMainContext() {
    // Its text colours and line spacing last, since setting the clip keeps them.
    static RunState<DrawContext> context;
    return *context;
}

void SetUpScreenLayout() {
    ResetGraphics();
    GetMainContext().SetClip(GetGameArea());
    SetGlyphStyle(GlyphStyle::kBold);
    SetTextLineHeight(kDefaultLineHeight);
    FadeToBlack();
}

}  // namespace tessaral
