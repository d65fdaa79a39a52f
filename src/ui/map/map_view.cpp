/*
 * Shows a part of the strategic map in the game area and scrolls it. The shared state is the
 * view's origin: a screen point plus the origin is a map point. Scrolling goes in steps that shift
 * the pixels already on the screen and paint the uncovered bands from the map in memory. Targets
 * are limited to the map and rounded to the scroll step, so after a reset the origin stays on
 * multiples of 16.
 */
#include "ui/map/map_view.h"

#include "core/records/city.h"
#include "framework/base/run_state.h"
#include "framework/timing/waits.h"
#include "framework/views/view_list.h"
#include "ui/art/map_layout.h"
#include "ui/main_screen/screen_panel.h"
#include "ui/main_screen/status_panel.h"
#include "ui/map/map_picture.h"
#include "ui/screen/palettes.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

constexpr Point kTownSize{32, 32};

RunState<Point> view_origin;

/// Copies the map to `area` of the screen.
void PaintMap(const Rect& area) {
    // Cut to the game area and to the part of the screen that the map covers, so the row slices
    // below stay inside the map.
    const Rect shown = IntersectRects(IntersectRects(area, GetGameArea()), RectFromPoints(-*view_origin, kMapSize));
    if (shown.IsEmpty()) return;
    for (int y = shown.y; y < shown.Bottom(); ++y) {
        // With the origin at (32, 16), screen point (100, 50) shows map column 132 of row 66.
        CopyBytes(Slice(GetMapRow(view_origin->y + y), view_origin->x + shown.x, shown.w),
                  MutableSlice(SurfaceRow(y), shown.x));
    }
    AddDirtyRect(shown);
}

bool IsUnderStatusPanel(const Rect& area) {
    return IsStatusPanelOnMap() && !IntersectRects(area, kStatusPanelRect).IsEmpty();
}

/// Moves what stays in view on the screen itself, and paints only the bands that come into view.
void ShiftView(Point distance) {
    *view_origin += distance;
    const Rect screen = GetGameArea();
    // For a distance of (16, 0) this is the screen without its rightmost 16 columns; they are
    // painted below, and the horizontal band is empty. The copy takes whatever is on the screen,
    // which is why the panels must be off the map.
    const Rect kept = IntersectRects(screen, RectAtOrigin(screen, -distance));
    GetMainContext().CopyScreenRect(RectAtOrigin(kept, distance), kept.Position());
    PaintMap({distance.x > 0 ? kept.Right() : 0, 0, screen.w - kept.w, screen.h});
    PaintMap({0, distance.y > 0 ? kept.Bottom() : 0, screen.w, screen.h - kept.h});
}

/// One step toward the target, which the player sees as one frame with the panels in their places.
void StepToward(Point target) {
    constexpr Point kLongestStep{kMapScrollStep, kMapScrollStep};
    // Each axis is limited by itself: a way of (48, -16) takes the steps (16, -16), (16, 0) and
    // (16, 0).
    const Point distance = MaxPoint(MinPoint(target - *view_origin, kLongestStep), -kLongestStep);
    {
        const ScreenUpdateBatch batch;
        WithPanelsOffTheMap([distance] { ShiftView(distance); });
    }
    if (distance != Point{}) WaitStep();
}

Point NearestViewOrigin(Point wanted) {
    // Rounding comes after limiting and goes down, so it cannot pass the limit: (100, -5) becomes
    // (96, 0) where the map has room.
    return MinPoint(MaxPoint(wanted, {}), GetMapViewLimit()) / kMapScrollStep * kMapScrollStep;
}

/// Both edges count, so the rectangle is a pixel larger than the town.
Rect GetCityHitRect(CityId city) {
    const Point rise{0, IsCityUnowned(city) ? 0 : kCityMarkerRise};
    // 33 by 33 pixels for a city without an owner; 33 by 49 with one, starting 16 higher to take
    // in the marker.
    return RectFromPoints(GetCityMainMapPoint(city) - rise, kTownSize + rise + Point{1, 1});
}

}  // namespace

Point GetMapViewOrigin() { return *view_origin; }

// Zero on an axis where the game area is larger than the map.
Point GetMapViewLimit() { return MaxPoint(kMapSize - GetGameArea().Size(), {}); }

void ResetMapView() {
    *view_origin = {};
    RepaintWholeMapView();
    FadeToSeasonPalette();
}

void RepaintWholeMapView() { RefreshMapArea(GetGameArea()); }

void RefreshMapArea(const Rect& area) {
    if (IsUnderStatusPanel(area)) ForgetStatusPanel();
    PaintMap(area);
}

void ScrollMapStep(ScrollDirection direction) {
    const auto along = [direction](ScrollDirection back, ScrollDirection forward) {
        // Opposite directions cancel out, and two neighbouring ones scroll diagonally.
        return (HasAny(direction, forward) ? kMapScrollStep : 0) - (HasAny(direction, back) ? kMapScrollStep : 0);
    };
    ScrollMapTo(*view_origin + Point{along(ScrollDirection::kLeft, ScrollDirection::kRight),
                                     along(ScrollDirection::kUp, ScrollDirection::kDown)});
}

void ScrollMapTo(Point origin) {
    const Point target = NearestViewOrigin(origin);
    do {
        // Runs once even when the view is already there; that step moves nothing and does not
        // wait.
        StepToward(target);
    } while (*view_origin != target);
}

bool ScrollMapToCity(CityId city) {
    if (IsNoCity(city)) return false;
    const Point target = NearestViewOrigin(GetCityMainMapPoint(city) - (GetGameArea().Size() - kTownSize) / 2);
    if (target == *view_origin) return false;
    ScrollMapTo(target);
    return true;
}

void RedrawCityOnMap(CityId city) {
    if (IsNoCity(city)) return;
    PaintCityMarker(city);
    const Rect marker = RectAtOrigin(GetCityMarkerRect(city), -*view_origin);
    const ScreenUpdateBatch batch;
    for (int y = marker.y; y < marker.Bottom(); ++y) {
        for (int x = marker.x; x < marker.Right(); x += kWindowGrid) {
            const Rect piece{x, y, kWindowGrid, 1};
            // Testing small pieces one by one lets the uncovered part of a marker be renewed while
            // a window or the status panel hides the rest.
            if (!IsUnderStatusPanel(piece) && !AnyViewOverlaps(piece)) PaintMap(piece);
        }
    }
}

CityId FindCityAtViewPoint(Point point) {
    if (AnyViewOverlaps(RectFromPoints(point, {1, 1}))) return kNoCity;
    for (const CityId city : AllCities()) {
        // Hit rectangles may overlap; the first city in AllCities order is taken.
        if (RectContainsPoint(point + *view_origin, GetCityHitRect(city))) return city;
    }
    return kNoCity;
}

}  // namespace tessaral
