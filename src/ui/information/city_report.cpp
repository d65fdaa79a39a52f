/*
 * Takes the four development values of a city before a change and afterwards shows what has become
 * of each. The caller keeps the result of GetCityValues and hands it back once the city has been
 * changed.
 */
#include "ui/information/city_report.h"

#include "core/records/city.h"
#include "framework/text/big5.h"
#include "ui/dialogs/message_box.h"

namespace tessaral {
namespace {

struct ReportLine {
    CityAttribute attribute;
    std::string_view label;
};

// This order is also the order of CityValues, so both must change together, in number as well as
// in sequence.
constexpr ReportLine kLines[] = {
    {CityAttribute::kDevelopment, "開發力"_big5},
    {CityAttribute::kFloodControl, "治水度"_big5},
    {CityAttribute::kCommerce, "商業值"_big5},
    {CityAttribute::kDefence, "防禦度"_big5},
};

// From 50 to 57 gives "(+7)". The maximum is named only if nothing changed, so a value that has
// just reached it still shows its gain.
std::string DescribeChange(int before, int now, int maximum) {
    if (now != before) return Format("(%+d)", now - before);
    return std::string(now == maximum ? "最大"_big5 : "無效果"_big5);
}

}  // namespace

CityValues GetCityValues(CityId city) {
    CityValues values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = GetCityAttribute(city, kLines[i].attribute);
    return values;
}

void ReportCityValueChanges(CityId city, const CityValues& before) {
    const CityValues now = GetCityValues(city);
    std::string text = Format("%s內政結果"_big5, GetCityName(city));
    for (std::size_t i = 0; i < now.size(); ++i) {
        text += Format("\n%s → %3u %s"_big5, kLines[i].label, now[i],
                       DescribeChange(before[i], now[i], GetCityAttributeMax(city, kLines[i].attribute)));
    }
    ShowOkMessage(text);
}

}  // namespace tessaral
