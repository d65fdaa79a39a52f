// A player's objective for the year, and the reports by which commands and events mark its progress.
#pragma once

#include <cstdint>
#include <optional>

#include "core/records/city_record.h"
#include "core/records/ids.h"
#include "core/records/weapons.h"

namespace tessaral {

enum class ObjectiveKind : std::int16_t {
    kNone = -1,
    kOwnCity,           ///< 0: own `city`.
    kSoldiers,          ///< 1: lead `amount` soldiers.
    kOfficerCount,      ///< 2: have `amount` officers.
    kRecruit,           ///< 3: win `person`.
    kCityValue,         ///< 4: raise `attribute` of `city` to `amount`.
    kAlliance,          ///< 5: ally with `force` for `amount` months.
    kJointDevelopment,  ///< 6: develop weapon `amount` with `force`.
    kGoodwill,          ///< 7: bring the hostility of `force` down to `amount`.
    kRebellion,         ///< 8: incite a governor of `force` to independence.
    kItem,              ///< 9: hold treasure `amount`.
    kRiot,              ///< 10: cause a riot in `city` of `force`.
};

constexpr int kNoObjectiveAmount = 0xFFFF;

struct ForceObjective {
    ObjectiveKind kind = ObjectiveKind::kNone;
    CityId city;
    ForceId force;
    PersonId person;
    std::uint16_t amount = kNoObjectiveAmount;
    std::optional<CityAttribute> attribute;
    bool closed = false;  ///< The force that it aimed at is gone.
    bool met = false;
    bool first_step_done = false;

    bool operator==(const ForceObjective&) const = default;
};

inline void ClearObjective(ForceObjective& objective) { objective = {}; }

ForceObjective MakeCityObjective(CityId city);
ForceObjective MakeSoldiersObjective(int soldiers);
ForceObjective MakeOfficerCountObjective(int officers);
ForceObjective MakeRecruitObjective(OfficerId officer);
ForceObjective MakeCityValueObjective(CityId city, CityAttribute attribute, int value);
ForceObjective MakeAllianceObjective(ForceId force, int months);
ForceObjective MakeJointDevelopmentObjective(ForceId force, Weapon weapon);
ForceObjective MakeGoodwillObjective(ForceId force, int hostility);
ForceObjective MakeRebellionObjective(ForceId force);
ForceObjective MakeItemObjective(ItemId item);
/// Aims at the city's present owner.
ForceObjective MakeRiotObjective(CityId city);

inline int GetObjectiveAmount(const ForceObjective& objective) { return objective.amount; }
inline ItemId GetObjectiveItem(const ForceObjective& objective) { return ItemId{objective.amount}; }
inline Weapon GetObjectiveWeapon(const ForceObjective& objective) { return static_cast<Weapon>(objective.amount); }
inline bool IsObjectiveMet(const ForceObjective& objective) { return objective.met; }
/// None when the person is not in play.
OfficerId GetObjectiveOfficer(const ForceObjective& objective);

// Progress reports; each answers whether it concerned the objective. Pass `GetForceObjective(force)`, which is the
// stored objective itself.

bool CloseObjectivesOnForce(ForceId destroyed, ForceObjective& objective);
bool ObjectiveAllianceMade(ForceId ally, int months, ForceObjective& objective);
bool ObjectiveJointDevelopment(ForceId partner, Weapon weapon, ForceObjective& objective);
/// A governor of `victim` has been incited.
bool ObjectivePlotDone(ForceId victim, ForceObjective& objective);
bool ObjectiveIndependenceHappened(ForceId victim, ForceObjective& objective);
bool ObjectiveRiotHappened(CityId city, ForceObjective& objective);

}  // namespace tessaral
