/*
 * Shows one cell's details directly on the surface and remembers the pixels beneath. A move puts
 * the old pixels back, works out the new rectangle, saves what lies there and then draws either
 * the unit's pop-up or the corner marks. The pop-up's place is chosen from four candidates by how
 * much of the protected area each would hide.
 */
#include "battle/view/windows/map_hover.h"

#include "battle/rules/abilities.h"
#include "battle/state/field.h"
#include "battle/state/units.h"
#include "battle/view/battle_map_view.h"
#include "core/records/officer.h"
#include "framework/text/big5.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

constexpr Point kPopupSize{136, 132};
constexpr Point kPopupText{8, 6};
/// From a cell in the left or upper half of the view, and from one in the right or lower half.
constexpr Point kPopupNearOffset{80, 16};
constexpr Point kPopupFarOffset{-200, -48};
constexpr int kCornerMarkReach = 7;
/// By `TerrainType`.
constexpr std::string_view kGroundNames[] = {"平地"_big5, "山岳"_big5, "水上"_big5};

/// Beside the cell, on the side away from the view's middle; when that would hide some of `keep_clear` (the open
/// window, say), on the other side that hides least of it, and never on the unit itself.
Rect PlaceUnitInfoPopup(Cell cell, const Rect& keep_clear) {
    const BattleMapView& map = GetBattleMapView();
    const Point at = map.CellRect(cell).Position();
    const Point middle = map.Context().Clip().Size() / 2;
    const bool left = at.x < middle.x;
    const bool upper = at.y < middle.y;
    const auto place = [&](bool near_x, bool near_y) {
        const Point offset{near_x ? kPopupNearOffset.x : kPopupFarOffset.x,
                           near_y ? kPopupNearOffset.y : kPopupFarOffset.y};
        // The offset is taken from the cell's corner: a cell at x 300 gives a left edge of 380
        // near or 100 far. The result is then moved into the game area, so the overlaps below are
        // measured on the final place.
        return KeepInGameArea(RectFromPoints(at + offset, kPopupSize));
    };
    const auto hidden = [&](const Rect& place) {
        const Rect common = IntersectRects(place, keep_clear);
        return common.IsEmpty() ? 0 : common.w * common.h;
    };
    const Rect unit = map.CellScreenRect(cell);
    Rect best = place(left, upper);
    // The strict comparison keeps the earlier candidate on a tie. When the preferred place hides
    // nothing, no other can beat it and it stands.
    for (const Rect& other : {place(!left, upper), place(left, !upper), place(!left, !upper)}) {
        if (IntersectRects(other, unit).IsEmpty() && hidden(other) < hidden(best)) best = other;
    }
    return best;
}

void DrawUnitInfoPopup(DrawContext popup, OfficerId officer) {
    const Formation formation = GetUnitFormation(officer);
    const FormationRatings ratings = GetFormationRatings(formation, officer);
    popup.DrawWindowFrame(popup.Bounds());
    popup.SetWindowTextDefaults();
    popup.SetTextColour(IsUnitInDefenderCamp(officer) ? colour::kWhite : colour::kSkin);
    popup.SetPen(kPopupText);
    popup.PrintAtPen("%-8s 武%4u\n"_big5, GetOfficerName(officer), GetOfficerWar(officer));
    popup.PrintAtPen("兵%6u 體%4u\n"_big5, GetUnitFightingSoldiers(officer), GetUnitStamina(officer));
    // The terrain's number indexes `kGroundNames`, so a new terrain needs an entry there in the
    // same order.
    popup.PrintAtPen("%-8s %4s型\n"_big5, GetFormationFullName(formation),
                     kGroundNames[ToNumber(GetFormationTerrain(formation))]);
    popup.PrintAtPen("攻擊/防禦 %-2u/%2u\n"_big5, ratings.attack, ratings.defence);
    popup.PrintAtPen("弓攻/弓防 %-2u/%2u\n"_big5, ratings.bow_attack, ratings.bow_defence);
    popup.PrintAtPen("機動%3u  射程%2u"_big5, GetFormationMovement(formation), GetUnitRange(officer));
}

void DrawCursorBox(const DrawContext& cell) {
    constexpr int kLast = kCellPixels - 1;
    // Gives the far end of a mark that starts at an edge: 7 from edge 0, and `kLast` - 7 from the
    // other edge. Each corner thus gets two short lines pointing into the cell.
    const auto inward = [](int edge) { return edge == 0 ? kCornerMarkReach : kLast - kCornerMarkReach; };
    for (const int y : {0, kLast}) {
        for (const int x : {0, kLast}) {
            cell.DrawLine({x, y}, {inward(x), y}, colour::kWhite);
            cell.DrawLine({x, y}, {x, inward(y)}, colour::kWhite);
        }
    }
}

}  // namespace

void MapHover::MoveTo(Cell cell, const Rect& keep_clear) {
    // Lets the window call this on every tick at no cost while the pointer rests. It also means
    // that a changed `keep_clear` or changed unit figures do not show until the pointer reaches
    // another cell.
    if (cell == cell_) return;
    const ScreenUpdateBatch batch;
    // Must come before the new pixels are saved, or the old marks could be saved as part of the
    // map and put back later. The reset that follows forgets the old cell and rectangle, which is
    // all that `kNoCell` needs.
    under_.Restore();
    *this = {};
    if (cell == kNoCell) return;

    const OfficerId unit = GetUnitAtCell(cell);
    cell_ = cell;
    covered_ = IsNoOfficer(unit) ? GetBattleMapView().CellScreenRect(cell) : PlaceUnitInfoPopup(cell, keep_clear);
    // Has to happen between choosing the rectangle and drawing in it: the copy must match
    // `covered_` and must not contain the new marks.
    under_ = SavedPixels(covered_);
    if (IsNoOfficer(unit)) {
        DrawCursorBox(DrawContext(covered_));
    } else {
        DrawUnitInfoPopup(DrawContext(covered_), unit);
    }
}

}  // namespace tessaral
