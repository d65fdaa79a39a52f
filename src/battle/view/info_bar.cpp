/*
 * Draws the bar that sums up the battle: date, city, rulers, troops, provisions, coming
 * reinforcements, weather, wind and days left. `DrawInfoBar` paints the background and then calls
 * the other draw functions, which also serve to refresh one part of a bar already on the screen.
 * All read the current game state and keep nothing between calls. Positions count from the bar's
 * own corner, so only `BarContext` has to know about the margins of a wide screen.
 */
#include "battle/view/info_bar.h"

#include <algorithm>

#include "battle/art/info_bar_sheet.h"
#include "battle/state/sides.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "battle/view/battle_pictures.h"
#include "core/records/city.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "framework/images/image_forms.h"
#include "ui/drawing/draw_context.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

constexpr SheetPicture kBar = kInfoBarSheet["bar"];
constexpr SheetPicture kLeftMargin = kInfoBarSheet["left_margin"];

constexpr int kUpperRow = 6;
constexpr int kLowerRow = 26;
constexpr Point kYear{8, kUpperRow};
constexpr Point kMonth{48, kUpperRow};
constexpr Point kCity{88, kUpperRow};
constexpr Point kDaysLeft{80, kLowerRow};
constexpr int kRulerColumn = 128;
constexpr int kUnitsColumn = 256;
constexpr int kSoldiersColumn = 320;
constexpr int kProvisionsColumn = 416;
constexpr int kArrivalsColumn = 472;
constexpr Point kWeather{564, 8};
constexpr Point kWind{600, 8};

constexpr int kArrivalDaysShown = 5;
/// In tens of soldiers.
constexpr int kStrengthPerIconSize = 2000;

int RowOf(Camp camp) { return camp == Camp::kAttackers ? kUpperRow : kLowerRow; }

Rect PlaceOf(const SheetPicture& picture, Point position) {
    return RectFromPoints(position, {picture.width, picture.height});
}

/// A wide screen has a margin on either side of it.
DrawContext BarContext() { return DrawContext(PlaceOf(kBar, {Is800Wide() ? kLeftMargin.width : 0, 0})); }

void DrawPicture(const DrawContext& context, Point position, const SheetPicture& picture) {
    context.BlitImage(PlaceOf(picture, position), picture.In(GetBattlePictures().info_bar));
}

// Repaints the patch of background under the field: the whole bar is drawn shifted back by the
// field's position, inside a context for that field. For a field at (600, 8) the bar starts at
// (-600, -8).
void EraseField(const Rect& field) { DrawPicture(BarContext().Within(field), -field.Position(), kBar); }

void DrawSeeThroughIcon(Point position, const SheetPicture& icon) {
    const Rect place = PlaceOf(icon, position);
    // The icon's key colour is turned into black, which the transparent blit leaves out. That
    // needs one colour per pixel, hence the way from planar form and back. Whatever is already
    // there shows through, so an old icon must be erased first.
    Bytes colours = PlanarImageToColors(icon.In(GetBattlePictures().info_bar), place.Size());
    std::replace(colours.begin(), colours.end(), kInfoBarIconKeyColour, colour::kBlack);
    BarContext().BlitImage(place, ColorsToPlanarImage(colours, place.Size()), DrawOperation::kTransparent);
}

int SumArrivingStrength(Camp camp, int days) {
    int strength = 0;
    for (const OfficerId unit : ListUnitsOfRelatedSides(MainSide(camp), Relation::kFriends)) {
        // The extra 1 lets even the smallest unit count, so that a sum of 0 means that nobody
        // arrives on that day. 12,000 soldiers add 1,201.
        if (GetUnitArrivalDelay(unit) == days) strength += GetUnitFightingSoldiers(unit) / 10 + 1;
    }
    return strength;
}

void DrawReinforcementIcons(Camp camp) {
    const SheetPicture icons =
        camp == Camp::kAttackers ? kInfoBarSheet["attackers_coming"] : kInfoBarSheet["defenders_coming"];
    for (int days = 1; days <= kArrivalDaysShown; ++days) {
        const Point position{kArrivalsColumn + (days - 1) * icons.width, RowOf(camp)};
        // Erased even when nobody comes on that day, or the icon of a unit that has since moved up
        // would stay.
        EraseField(PlaceOf(icons, position));
        const int strength = SumArrivingStrength(camp, days);
        if (strength == 0) continue;
        // Units of 12,000 and 9,000 soldiers make 1,201 + 901 = 2,102, which picks icon 1. The
        // largest icon stands for everything above its size.
        DrawSeeThroughIcon(position, icons.At(std::min(strength / kStrengthPerIconSize, icons.count - 1)));
    }
}

}  // namespace

void DrawInfoBar() {
    const ScreenUpdateBatch batch;
    DrawContext bar = BarContext();
    // The background covers the whole bar, so it must come before all the fields.
    DrawPicture(bar, {}, kBar);
    if (Is800Wide()) {
        DrawPicture(GetMainContext(), {}, kLeftMargin);
        // The right margin starts where the bar ends.
        DrawPicture(GetMainContext(), {bar.Clip().Right(), 0}, kInfoBarSheet["right_margin"]);
    }
    bar.PrintAt(kYear, "%3u", GetYear());
    bar.PrintAt(kMonth, "%2u", GetMonth());
    bar.PrintAt(kCity, "%4s", GetCityName(BattleCity()));
    for (const Camp camp : kBothCamps) {
        bar.PrintAt({kRulerColumn, RowOf(camp)}, "%8s", GetOfficerName(GetSideRuler(MainSide(camp))));
    }
    DrawProvisions();
    DrawTroopCounts();
    DrawAllReinforcementIcons();
    DrawWeatherIcon();
    DrawWindIcon();
    DrawDaysLeft();
}

void DrawTroopCounts() {
    const ScreenUpdateBatch batch;
    for (const Camp camp : kBothCamps) {
        // The two figures count different units: the number takes in all friendly units on the
        // map, the soldiers only those that `IsUnitPresent` accepts.
        const OfficerList on_map = ListUnitsOnMap(MainSide(camp), Relation::kFriends);
        const OfficerList present = ListUnitsOnMap(MainSide(camp), Relation::kFriends, IsUnitPresent);
        BarContext().PrintAt({kUnitsColumn, RowOf(camp)}, "%2u", on_map.size());
        BarContext().PrintAt({kSoldiersColumn, RowOf(camp)}, "%6lu", SumFightingSoldiers(present));
    }
}

void DrawProvisions() {
    for (const Camp camp : kBothCamps) {
        // The fixed width keeps the figure aligned on the right: 950 is printed with two spaces
        // before it.
        BarContext().PrintAt({kProvisionsColumn, RowOf(camp)}, "%5u", GetSideProvisions(MainSide(camp)));
    }
}

// Reaches 0 when the day equals `kBattleDays`.
void DrawDaysLeft() { BarContext().PrintAt(kDaysLeft, "%2u", kBattleDays - GetBattleDay()); }

// Drawn opaque, so it replaces the old icon without an erase, unlike the wind.
void DrawWeatherIcon() { DrawPicture(BarContext(), kWeather, kInfoBarSheet["weather"].At(ToNumber(GetWeather()))); }

void DrawWindIcon() {
    const SheetPicture icon = kInfoBarSheet["wind"].At(ToNumber(GetWind()));
    // Holds the erase and the new icon together in one update.
    const ScreenUpdateBatch batch;
    EraseField(PlaceOf(icon, kWind));
    DrawSeeThroughIcon(kWind, icon);
}

void DrawAllReinforcementIcons() {
    const ScreenUpdateBatch batch;
    for (const Camp camp : kBothCamps) DrawReinforcementIcons(camp);
}

}  // namespace tessaral
