/*
 * Paints a small box straight onto the map, without a view of its own. The flag on_map records
 * that the box has been drawn, and so whether one part can be renewed alone. Drawing sets it and
 * ForgetStatusPanel clears it; both drawing functions give way to the command panel.
 */
#include "ui/main_screen/status_panel.h"

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/records/turn.h"
#include "core/rules/territory.h"
#include "framework/base/run_state.h"
#include "ui/art/button_sheet.h"
#include "ui/drawing/button_graphics.h"
#include "ui/drawing/caption_bar.h"
#include "ui/main_screen/main_screen.h"
#include "ui/map/map_view.h"

namespace tessaral {
namespace {

constexpr Point kRulerPosition{8, 36};
constexpr int kRulerWidth = 64;
constexpr Point kCityPosition{80, 36};
constexpr int kCityWidth = 32;

RunState<bool> on_map{false};

void DrawBoxWithDate(DrawContext& context) {
    context.DrawWindowFrame(context.Bounds(), FrameStyle::kStudded);
    context.PrintAt({12, 12}, "%u", GetYear());
    DrawSheetPicture(context, {36, 12}, kButtonSheet["year"], DrawOperation::kTransparent);
    // Padded to two places, so a month such as 3 keeps its digit in the same column as the last
    // digit of 12.
    context.PrintAt({60, 12}, "%2u", GetMonth());
    DrawSheetPicture(context, {76, 12}, kButtonSheet["month"], DrawOperation::kTransparent);
    DrawSheetPicture(context, {100, 12}, kButtonSheet["season"].At(ToNumber(GetSeason())));
}

void DrawStatusPanelParts(StatusPart part, CityId city) {
    // The date is drawn along with the frame of the box, so renewing it means drawing both
    // captions again. A lone city or ruler is enough once the box is there; before that, asking
    // for a city draws the date and ruler too.
    const bool whole = !*on_map || part == StatusPart::kAll || part == StatusPart::kDate;
    const ScreenUpdateBatch batch;
    DrawContext context(kStatusPanelRect);
    context.SetWindowTextDefaults();
    if (whole) DrawBoxWithDate(context);
    if (whole || part == StatusPart::kRuler) {
        DrawCaptionBar(context, kRulerPosition, kRulerWidth, GetOfficerNameCentred(GetForceRuler(CurrentForce())));
    }
    if (whole || part == StatusPart::kCity)
        DrawCaptionBar(context, kCityPosition, kCityWidth, GetCityNameCentred(city));
    *on_map = true;
}

}  // namespace

void RedrawStatusPanel(StatusPart part) {
    if (IsCommandPanelShown()) return;
    // A city put there by ShowCityInStatusPanel gives way to the capital when the whole box or the
    // city part is redrawn.
    DrawStatusPanelParts(part, GetForceCapital(CurrentForce()));
}

void ShowCityInStatusPanel(CityId city) {
    if (!IsCommandPanelShown()) DrawStatusPanelParts(StatusPart::kCity, city);
}

bool IsStatusPanelOnMap() { return *on_map; }

void EraseStatusPanel() { RefreshMapArea(kStatusPanelRect); }

void ForgetStatusPanel() { *on_map = false; }

}  // namespace tessaral
