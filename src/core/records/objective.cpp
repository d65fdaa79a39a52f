/*
 * Builds objectives and records progress towards them. Each maker fills in just the fields that
 * its kind uses and leaves the rest at their defaults, with `amount` doubling as a count, a weapon
 * number or an item number. The report functions compare an event with the stored objective, set a
 * flag in it on a match, and return whether it matched. No report clears a flag.
 */
#include "core/records/objective.h"

#include "core/records/city.h"
#include "core/records/officer.h"
#include "core/rules/rosters.h"

namespace tessaral {
namespace {

using Kind = ObjectiveKind;

// The fields are filled in braces, where an int does not narrow by itself. Numbers must fit 16
// bits: 70000 would become 4464.
constexpr std::uint16_t Amount(int number) { return static_cast<std::uint16_t>(number); }

// Does not look at `met`, so an objective already achieved still matches further reports.
bool IsOpenAgainst(const ForceObjective& objective, Kind kind, ForceId force) {
    return objective.kind == kind && objective.force == force && !objective.closed;
}

bool MarkIf(bool happened, bool& mark) {
    if (happened) mark = true;
    return happened;
}

}  // namespace

ForceObjective MakeCityObjective(CityId city) { return {.kind = Kind::kOwnCity, .city = city}; }

ForceObjective MakeSoldiersObjective(int soldiers) { return {.kind = Kind::kSoldiers, .amount = Amount(soldiers)}; }

ForceObjective MakeOfficerCountObjective(int officers) {
    return {.kind = Kind::kOfficerCount, .amount = Amount(officers)};
}

ForceObjective MakeRecruitObjective(OfficerId officer) {
    // Stores the person, not the officer number; GetObjectiveOfficer searches for whoever bears
    // that portrait.
    return {.kind = Kind::kRecruit, .person = GetOfficerPortrait(officer)};
}

ForceObjective MakeCityValueObjective(CityId city, CityAttribute attribute, int value) {
    return {.kind = Kind::kCityValue, .city = city, .amount = Amount(value), .attribute = attribute};
}

ForceObjective MakeAllianceObjective(ForceId force, int months) {
    return {.kind = Kind::kAlliance, .force = force, .amount = Amount(months)};
}

ForceObjective MakeJointDevelopmentObjective(ForceId force, Weapon weapon) {
    return {.kind = Kind::kJointDevelopment, .force = force, .amount = Amount(ToNumber(weapon))};
}

ForceObjective MakeGoodwillObjective(ForceId force, int hostility) {
    return {.kind = Kind::kGoodwill, .force = force, .amount = Amount(hostility)};
}

ForceObjective MakeRebellionObjective(ForceId force) { return {.kind = Kind::kRebellion, .force = force}; }

ForceObjective MakeItemObjective(ItemId item) { return {.kind = Kind::kItem, .amount = Amount(item.number())}; }

ForceObjective MakeRiotObjective(CityId city) {
    // The owner is fixed now. If the city changes hands later, ObjectiveRiotHappened compares the
    // new owner with this one and finds no match.
    return {.kind = Kind::kRiot, .city = city, .force = GetCityOwner(city)};
}

OfficerId GetObjectiveOfficer(const ForceObjective& objective) { return FindOfficerByPortrait(objective.person); }

bool CloseObjectivesOnForce(ForceId destroyed, ForceObjective& objective) {
    // Applies to any kind that names the force. The test for kNone leaves a cleared objective
    // untouched.
    return MarkIf(objective.kind != Kind::kNone && objective.force == destroyed, objective.closed);
}

bool ObjectiveAllianceMade(ForceId ally, int months, ForceObjective& objective) {
    if (!IsOpenAgainst(objective, Kind::kAlliance, ally) || months < objective.amount) return false;
    objective.met = true;
    // The longer term becomes the new mark: a goal of 6 months met with 12 now stands at 12, and a
    // later pact of 8 no longer matches, though `met` stays set.
    objective.amount = Amount(months);
    return true;
}

bool ObjectiveJointDevelopment(ForceId partner, Weapon weapon, ForceObjective& objective) {
    return MarkIf(IsOpenAgainst(objective, Kind::kJointDevelopment, partner) && GetObjectiveWeapon(objective) == weapon,
                  objective.met);
}

bool ObjectivePlotDone(ForceId victim, ForceObjective& objective) {
    return MarkIf(IsOpenAgainst(objective, Kind::kRebellion, victim), objective.first_step_done);
}

bool ObjectiveIndependenceHappened(ForceId victim, ForceObjective& objective) {
    // Needs an earlier ObjectivePlotDone: independence that nobody incited does not count.
    return MarkIf(IsOpenAgainst(objective, Kind::kRebellion, victim) && objective.first_step_done, objective.met);
}

bool ObjectiveRiotHappened(CityId city, ForceObjective& objective) {
    return MarkIf(IsOpenAgainst(objective, Kind::kRiot, GetCityOwner(city)) && objective.city == city, objective.met);
}

}  // namespace tessaral
