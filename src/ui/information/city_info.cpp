/*
 * Shows one city in a modal window, with the figures of its owner above and those of the city
 * below. The window keeps nothing but the city: each draw asks the records afresh for the owner
 * and the values. The capital and next-city buttons replace that city and redraw in place, while
 * the officers button opens a list on top. Both halves must also cope with a city that has no
 * owner, which shows dashes, a black portrait and fewer buttons.
 */
#include "ui/information/city_info.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/records/turn.h"
#include "core/rules/queries.h"
#include "core/rules/relations.h"
#include "core/rules/rosters.h"
#include "core/rules/territory.h"
#include "framework/base/run_state.h"
#include "framework/text/big5.h"
#include "ui/art/button_sheet.h"
#include "ui/drawing/button_graphics.h"
#include "ui/drawing/portraits.h"
#include "ui/information/officer_lists.h"
#include "ui/main_screen/edge_scroll.h"
#include "ui/map/country_map.h"
#include "ui/widgets/picture_buttons.h"
#include "ui/windows/movable_window.h"

namespace tessaral {
namespace {

// Ids that OnCommand does not know, such as that of the cancel button, go on to MovableWindow.
constexpr int kCapitalId = 257;
constexpr int kNextCityId = 258;
constexpr int kOfficersId = 259;

constexpr Point kWindowSize{272, 228};
// Reaches from below the owner's figures to the bottom of the window: 92 + 136 = 228.
constexpr Rect kCityPart{0, 92, 272, 136};
constexpr int kBadgeSpacing = 16;

RunState<RememberedPlace> remembered_place;

void DrawOwnerPart(DrawContext& context, ForceId owner) {
    // Without an owner, gives as many dashes as the field has columns, so the layout holds. The
    // value is an argument and so is fetched even then; the getters are called with kNoForce too.
    const auto figure = [owner](std::size_t columns, auto value) {
        return IsNoForce(owner) ? std::string(columns, '-') : std::to_string(value);
    };
    DrawSheetPicture(context, {8, 8}, kButtonSheet["prestige"], DrawOperation::kTransparent);
    context.PrintAt({40, 8}, "%4s", figure(4, GetForcePrestige(owner)));
    context.PrintAt({8, 32}, "君主 %s"_big5, GetForceName(owner));
    context.PrintAt({120, 32}, "參謀 %s"_big5, GetOfficerName(GetForceAdvisor(owner)));
    context.PrintAt({8, 52}, "金   %7s"_big5, figure(7, GetForceGold(owner)));
    context.PrintAt({8, 72}, "軍糧 %7s"_big5, figure(7, GetForceProvisions(owner)));
    context.PrintAt({112, 52}, "武將 %3s"_big5, figure(3, CountForceOfficers(owner)));
    context.PrintAt({112, 72}, "城市 %3s"_big5, figure(3, ListForceCityChain(owner).size()));

    // Alliance and hostility mean something only towards another force. An unowned city and one of
    // the force in turn both show dashes.
    const bool foreign = !IsNoForce(owner) && owner != CurrentForce();
    const int months = GetAllianceMonths(owner, CurrentForce());
    // Only the first format has a place for the months; the other texts leave that argument
    // unused.
    const std::string_view alliance_format = months != 0 ? "同盟  %2u"_big5 : "同盟  無"_big5;
    context.PrintAt({184, 52}, foreign ? alliance_format : "同盟  --"_big5, months);
    context.PrintAt({184, 72}, foreign ? "敵對 %3u"_big5 : "敵對 ---"_big5, GetForceHostility(owner, CurrentForce()));
}

void DrawBadges(const DrawContext& context, CityId city) {
    if (HasCityMarket(city)) DrawSheetPicture(context, {80, 100}, kButtonSheet["market"], DrawOperation::kTransparent);
    Point position{136, 100};
    for (const CityCondition& condition : ListCityConditions()) {
        // Skipping before the position moves on packs the badges to the left: if only the second
        // and fourth conditions hold, they stand at x 136 and 152.
        if (GetCityAttribute(city, condition.attribute) == 0) continue;
        DrawSheetPicture(context, position, condition.badge, DrawOperation::kTransparent);
        position.x += kBadgeSpacing;
    }
}

void DrawCityPart(DrawContext& context, CityId city) {
    context.DrawFrameBorder(kCityPart, FrameStyle::kStandard);
    // An unowned city is not asked for its governor. It then takes the same path as an owned city
    // without one: a black portrait, and the name of kNoOfficer below.
    const OfficerId governor = IsCityUnowned(city) ? kNoOfficer : GetCityGovernor(city);
    if (IsNoOfficer(governor)) {
        context.FillRect(RectFromPoints({8, 100}, kPortraitSize), colour::kBlack);
    } else {
        DrawOfficerPortrait(context, {8, 100}, governor);
    }
    DrawBadges(context, city);
    context.PrintAt({80, 124}, "城市 %s"_big5, GetCityName(city));
    context.PrintAt({160, 124}, "太守 %s"_big5, GetOfficerName(governor));
    context.PrintAt({80, 144}, "士兵數 %7lu"_big5, SumCityOfficerSoldiers(city));
    context.PrintAt({80, 164}, "預備兵 %7lu"_big5, GetCityReserve(city));
    // The record counts people in hundreds, and the format appends the two zeros: 1234 is shown as
    // 123400.
    context.PrintAt({8, 184}, "人口 %5lu00"_big5, GetCityPopulation(city));
    context.PrintAt({8, 204}, "民忠誠度 %3u"_big5, GetCityLoyalty(city));
    context.PrintAt({112, 184}, "現役數 %3u"_big5, CollectCityOfficers(OfficerFilter::kServing, city).size());
    context.PrintAt({112, 204}, "在野數 %3u"_big5, CollectCityOfficers(OfficerFilter::kFree, city).size());
    context.PrintAt({200, 144}, "開發 %3u"_big5, GetCityDevelopment(city));
    context.PrintAt({200, 164}, "治水 %3u"_big5, GetCityFloodControl(city));
    context.PrintAt({200, 184}, "商業 %3u"_big5, GetCityCommerce(city));
    context.PrintAt({200, 204}, "防禦 %3u"_big5, GetCityDefence(city));
}

// Takes the first city after this one and wraps round at the end: with 3, 7 and 12, city 7 leads
// to 12 and 12 to 3. The search needs the list in ascending order, and front() needs it not to be
// empty; the button that leads here exists only for an owned city.
CityId NextCityOfOwner(CityId city) {
    const CityList cities = CollectCities(CityFilter::kOwn, city);
    const auto next = std::upper_bound(cities.begin(), cities.end(), city);
    return next != cities.end() ? *next : cities.front();
}

class CityInfoWindow final : public MovableWindow {
public:
    explicit CityInfoWindow(CityId city)
        : MovableWindow(*remembered_place, kWindowSize, OutsideClick::kClosesAndGoesOn), city_(city) {
        AddCancelButton({224, 8});
        // Decided once, when the window opens; ShowCity changes the city but not the buttons.
        if (!IsCityUnowned(city)) {
            Add<IconButton>(kCapitalId, Point{144, 8}, kButtonSheet.Faces("sheet_face"), kButtonSheet["capital"]);
            Add<IconButton>(kNextCityId, Point{184, 8}, kButtonSheet.Faces("sheet_face"), kButtonSheet["next_city"]);
        }
        Add<BitmapButton>(kOfficersId, Point{244, 100}, kButtonSheet.Faces("officers"), DrawOperation::kTransparent);
    }

    void DrawContent() override {
        MovableWindow::DrawContent();
        DrawOwnerPart(Context(), GetCityOwner(city_));
        DrawCityPart(Context(), city_);
    }

private:
    void OnCommand(int id) override {
        switch (id) {
            case kCapitalId: ShowCity(GetForceCapital(GetCityOwner(city_))); break;
            case kNextCityId: ShowCity(NextCityOfOwner(city_)); break;
            // The braces keep `cursor` within this case. Without them the jump to `default` would
            // cross its initialisation, which does not compile.
            case kOfficersId: {
                const HotAreaCursorScope cursor(false);
                SelectOfficerOfCity(city_);
                break;
            }
            default: MovableWindow::OnCommand(id);
        }
    }

    void ShowCity(CityId city) {
        // A force may have no capital; the window then stays as it is.
        if (IsNoCity(city)) return;
        // Must come before Draw, because DrawContent reads the city from here.
        city_ = city;
        const ScreenUpdateBatch batch;
        Draw();
    }

    CityId city_;
};

}  // namespace

void ShowCityInfo(CityId city) {
    if (!IsNoCity(city)) CityInfoWindow(city).RunModal();
}

}  // namespace tessaral
