// The small picture of the whole country, for the city picker and the ruler choice. Cities are drawn and found in the
// coordinates of a context whose corner is the picture's. Drawing kNoCity does nothing, unless said otherwise.
#pragma once

#include "core/records/city_record.h"
#include "core/records/ids.h"
#include "ui/art/map_layout.h"
#include "ui/drawing/draw_context.h"

namespace tessaral {

/// What can befall a city or bless it, with the badge that shows it.
struct CityCondition {
    CityAttribute attribute;
    SheetPicture badge;
};

/// From plague to poor harvest.
std::span<const CityCondition> ListCityConditions();

enum class CityIcon {
    kUnmarked = 0,
    kMarked = 1,
    kBlank = 2,  ///< A black box.
};

void DrawWholeMapPicture(const DrawContext& context, Point position = {});

/// The owner's colours; the walls of `kUnmarked` or `kMarked` are drawn over them.
void DrawCityFlag(const DrawContext& context, CityId city);
void DrawCityIcon(const DrawContext& context, CityId city, CityIcon icon);

/// The city's name and owner in the picture's top left corner; empty for kNoCity.
void DrawCityBanner(DrawContext context, CityId city);

CityId FindCityAtMapPoint(Point point);

/// In any context; kNoForce has the neutral pattern.
void FillWithForceColour(const DrawContext& context, const Rect& rect, ForceId force);

}  // namespace tessaral
