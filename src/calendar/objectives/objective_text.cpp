/*
 * Turns an objective into the words with which a council member speaks of it. The kind of
 * objective decides which values go into the message and in what order.
 */
#include "calendar/objectives/objective_text.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/items.h"
#include "core/rules/queries.h"
#include "core/rules/territory.h"
#include "core/script/format_message.h"

namespace tessaral {

std::string FormatObjectiveText(const ForceObjective& objective, ObjectiveMessage message, OfficerId speaker,
                                OfficerId referred) {
    // The message type is built from whatever arguments are given, so the compiler cannot catch a
    // mismatch: the message must take exactly what its case below passes, in that order.
    const auto format = [message]<typename... Given>(const Given&... arguments) {
        return FormatMessage(MessageTaking<Given...>(message.Number()), arguments...);
    };
    const int amount = GetObjectiveAmount(objective);
    // With a goal of 5000 soldiers and 4200 present, 800 are missing; 5600 present give 0, not a
    // negative number.
    const auto missing = [amount](int present) { return std::max(amount - present, 0); };
    const ForceId force = GetOfficerForce(speaker);
    const OfficerId other_ruler = GetForceRuler(objective.force);
    const CityId city = objective.city;

    switch (objective.kind) {
        case ObjectiveKind::kOwnCity: return format(city, speaker, GetCityRulerOfficer(city));
        case ObjectiveKind::kSoldiers: return format(speaker, missing(GetForceTotalSoldiers(force)));
        // This passes the present number of officers, not how many are missing.
        case ObjectiveKind::kOfficerCount: return format(speaker, CountOfficersForObjective(force));
        case ObjectiveKind::kRecruit: {
            const OfficerId wanted = GetObjectiveOfficer(objective);
            return format(GetOfficerCity(wanted), speaker, wanted);
        }
        case ObjectiveKind::kCityValue:
            // A city objective that names no attribute is measured by the city's defence.
            return format(city, speaker,
                          missing(GetCityAttribute(city, objective.attribute.value_or(CityAttribute::kDefence))));
        case ObjectiveKind::kAlliance:
        case ObjectiveKind::kGoodwill: return format(speaker, other_ruler, amount);
        case ObjectiveKind::kJointDevelopment:
            return format(speaker, other_ruler, GetWeaponName(GetObjectiveWeapon(objective)));
        case ObjectiveKind::kRebellion: return format(speaker, other_ruler);
        case ObjectiveKind::kItem: return format(speaker, GetItemName(GetObjectiveItem(objective)));
        case ObjectiveKind::kRiot: return format(city, other_ruler);
        case ObjectiveKind::kNone: break;
    }
    // Reached without an objective, as for the ruler, the adviser or a member who backs another;
    // the second name is then the one he refers to.
    return format(speaker, referred);
}

int CountOfficersForObjective(ForceId force) {
    return static_cast<int>(CollectForceOfficers(OfficerFilter::kServingOrTraining, force).size());
}

}  // namespace tessaral
