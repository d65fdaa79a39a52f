/*
 * Draws the small country map and its cities, and finds the city under a point of it. The flag,
 * the icon and the hit test all take their place from GetCityMapPoint, so what is drawn and what
 * can be picked stay together. Owner colours are patterns looked up from city to force to colour,
 * and are used both for the flags and for the banner's box. The caller decides the order: map
 * picture first, then a city's flag, then its icon.
 */
#include "ui/map/country_map.h"

#include "core/records/city.h"
#include "core/records/force.h"
#include "framework/files/game_files.h"
#include "framework/images/image_forms.h"
#include "framework/text/big5.h"
#include "ui/art/button_sheet.h"
#include "ui/art/force_art.h"
#include "ui/drawing/button_graphics.h"

namespace tessaral {
namespace {

constexpr Point kIconSize{20, 20};
constexpr Point kFlagOffset{2, 2};
constexpr SheetPicture kFlagMask = kButtonSheet["city_flag_mask"];

constexpr Rect kBannerColourBox{8, 8, 20, 20};
constexpr Rect kBannerField{32, 9, 112, 18};
constexpr Point kBannerCityPosition{32, 10};
constexpr Point kBannerOwnerPosition{64, 10};

constexpr CityCondition kConditions[] = {
    {CityAttribute::kPlague, kButtonSheet["city_plague"]},
    {CityAttribute::kLocusts, kButtonSheet["city_locusts"]},
    {CityAttribute::kFlood, kButtonSheet["city_flood"]},
    {CityAttribute::kTyphoon, kButtonSheet["city_typhoon"]},
    {CityAttribute::kGoodHarvest, kButtonSheet["city_good_harvest"]},
    {CityAttribute::kPoorHarvest, kButtonSheet["city_poor_harvest"]},
};

/// The flag's mask with the pattern in its set pixels, as a planar image.
Bytes ComposeFlag(const ForcePattern& pattern) {
    const ByteSpan mask = GetSheetPicture(kFlagMask);
    Bytes flag;
    for (std::size_t group = 0; group < mask.size(); ++group) {
        // A mask byte covers eight pixels of one row, and that row picks the pattern's row, which
        // repeats downwards. With four planes and a pattern of two rows (8 bytes), mask row 3
        // starts at 12 % 8 = 4, the second pattern row.
        const std::size_t row = group / MonoRowBytes(kFlagMask.width);
        for (const std::uint8_t plane : Slice(pattern, row * kPlanesOf16Colors % pattern.size(), kPlanesOf16Colors)) {
            // A clear mask bit clears the pixel in each plane, which leaves colour 0 outside the
            // flag's shape.
            flag.push_back(plane & mask[group]);
        }
    }
    return flag;
}

}  // namespace

std::span<const CityCondition> ListCityConditions() { return kConditions; }

void DrawWholeMapPicture(const DrawContext& context, Point position) {
    context.BlitImage(RectFromPoints(position, kCountryMapSize),
                      LoadDataFile("A:FMAP.JX", PlanarImageBytes(kCountryMapSize)));
}

void DrawCityFlag(const DrawContext& context, CityId city) {
    if (IsNoCity(city)) return;
    context.BlitImage(RectFromPoints(GetCityMapPoint(city) + kFlagOffset, {kFlagMask.width, kFlagMask.height}),
                      ComposeFlag(GetForcePattern(GetForceColour(GetCityOwner(city)))), DrawOperation::kTransparent);
}

void DrawCityIcon(const DrawContext& context, CityId city, CityIcon icon) {
    if (IsNoCity(city)) return;
    // The box is filled opaquely, so it also hides a flag drawn before it; the walls below are
    // transparent and keep the flag.
    if (icon == CityIcon::kBlank) {
        context.FillRect(RectFromPoints(GetCityMapPoint(city), kIconSize), colour::kBlack);
        return;
    }
    const SheetPicture walls = icon == CityIcon::kMarked ? kButtonSheet["city_marked"] : kButtonSheet["city_unmarked"];
    DrawSheetPicture(context, GetCityMapPoint(city), walls, DrawOperation::kTransparent);
}

void DrawCityBanner(DrawContext context, CityId city) {
    const ScreenUpdateBatch batch;
    FillWithForceColour(context, kBannerColourBox, GetCityOwner(city));
    context.FillRect(kBannerField, colour::kBlack);
    // Right and bottom lie just past the field, at 144 and 27, so the two lines edge the black
    // without cutting into it.
    const Point corner{kBannerField.Right(), kBannerField.Bottom()};
    context.DrawLine({corner.x, kBannerField.y}, corner, colour::kSkin);
    context.DrawLine({kBannerField.x, corner.y}, corner, colour::kSkin);
    // Leaving here, after the field has been blacked out, wipes the name of the city shown before.
    if (IsNoCity(city)) return;
    context.SetWindowTextDefaults();
    context.DrawTextAt(kBannerCityPosition, GetCityName(city));
    const std::string owner = IsCityUnowned(city) ? std::string("空白地"_big5) : GetForceName(GetCityOwner(city));
    context.PrintAt(kBannerOwnerPosition, ":%s", owner);
}

CityId FindCityAtMapPoint(Point point) {
    // Where two icons overlap, the city that comes first in AllCities wins.
    for (const CityId city : AllCities()) {
        if (RectContainsPointStrict(point, RectFromPoints(GetCityMapPoint(city), kIconSize))) return city;
    }
    return kNoCity;
}

void FillWithForceColour(const DrawContext& context, const Rect& rect, ForceId force) {
    context.FillPatternRect(rect, GetForcePattern(GetForceColour(force)));
}

}  // namespace tessaral
