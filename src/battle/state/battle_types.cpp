/*
 * Looks up Big5 names for the camp, weather and wind values. Weather and wind index their tables
 * by enum number, so each table must keep the order of its enum.
 */
#include "battle/state/battle_types.h"

#include "framework/text/big5.h"

namespace tessaral {

std::string_view GetCampName(Camp camp) { return camp == Camp::kDefenders ? "防禦"_big5 : "攻擊"_big5; }

std::string_view GetWeatherName(Weather weather) {
    constexpr std::array<std::string_view, kWeatherCount> kNames{"晴"_big5, "陰"_big5, "雨"_big5, "豪雨"_big5};
    return kNames[ToNumber(weather)];
}

std::string_view GetWindName(Wind wind) {
    constexpr std::array<std::string_view, kWindCount> kNames{
        "無風"_big5, "南"_big5, "西南"_big5, "西"_big5, "西北"_big5, "北"_big5, "東北"_big5, "東"_big5, "東南"_big5};
    return kNames[ToNumber(wind)];
}

}  // namespace tessaral
