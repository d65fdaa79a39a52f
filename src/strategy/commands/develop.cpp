/*
 * Lets the player choose cities to develop and applies the work to them, all for one command. The
 * choice is limited by the gold and by the cities that can be developed. Each city's values are
 * saved before the rules change them, officers remark on unusual results, and the changes are
 * reported at the end.
 */
#include "strategy/commands/develop.h"

#include <algorithm>
#include <vector>

#include "core/records/force.h"
#include "core/records/turn.h"
#include "core/rules/force_life.h"
#include "core/rules/queries.h"
#include "framework/base/random.h"
#include "messages/commands/development.h"
#include "strategy/commands/refusal.h"
#include "strategy/rules/development.h"
#include "ui/dialogs/speech_window.h"
#include "ui/information/city_report.h"
#include "ui/tables/city_selection.h"

namespace tessaral {
namespace {

/// Any one of the city's domestic officers remarks on an unusual month.
void RemarkOnOutcome(CityId city, DevelopmentOutcome outcome) {
    if (outcome == DevelopmentOutcome::kOrdinary) return;
    // A random key for each officer makes the highest one a random pick. Adding 1 keeps the keys
    // above zero.
    const OfficerId speaker = PickHighest(CollectCityOfficers(OfficerFilter::kServing, city, Duty::kDomestic),
                                          [](OfficerId) { return RandomBelow(kOfficerCount) + 1; });
    const auto remark = outcome == DevelopmentOutcome::kGood ? msg::kDevelopedWell : msg::kDevelopedBadly;
    ShowOfficerSpeech(speaker, FormatMessage(remark, city, speaker));
}

}  // namespace

bool CommandDevelop() {
    const ForceId force = CurrentForce();
    if (!CheckCommandsLeft(force)) return false;
    // The division rounds down: gold for two and a half cities allows two.
    const int affordable = GetForceGold(force) / kDevelopGold;
    if (affordable == 0) return Refuse(msg::kNoGoldToDevelop);
    const CityList candidates = CollectForceCitiesKeyed(CityFilter::kOwn, force, CanDevelopCity);
    if (candidates.empty()) return Refuse(msg::kNoCityToDevelop);

    const int limit = std::min(affordable, static_cast<int>(candidates.size()));
    const CityTableRequest request{.title = FormatMessage(msg::kChooseCitiesToDevelop),
                                   .flags = TableFlag::kCancelByOutsideClick};
    const CityList cities = SelectCitiesMulti(candidates, limit, request).value_or(CityList{});
    // A cancelled table and an empty choice both end here, before a command is used.
    if (cities.empty()) return false;

    std::vector<CityValues> before;
    for (CityId city : cities) {
        // Has to come before DevelopCityApply, or the report would compare the new values with
        // themselves.
        before.push_back(GetCityValues(city));
        RemarkOnOutcome(city, DevelopCityApply(force, city));
    }
    // Used once after the loop, whatever the number of cities.
    UseForceCommands(force, 1);
    for (std::size_t i = 0; i < cities.size(); ++i) ReportCityValueChanges(cities[i], before[i]);
    return true;
}

}  // namespace tessaral
