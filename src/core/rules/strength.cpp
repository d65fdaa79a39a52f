/*
 * Two separate scales of strength are worked out here from an officer's war, fame, soldiers,
 * morale and training. The military value is a small figure that is summed over a city's officers
 * and then along a force's chain of cities. The battle strength also counts skills or special
 * persons, is cut by distance and only then squared, so figures of the two scales must not be
 * compared or added.
 */
#include "core/rules/strength.h"

#include "core/records/invasion.h"
#include "core/records/officer.h"
#include "core/rules/network.h"
#include "core/rules/queries.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"

namespace tessaral {
namespace {

constexpr int kProwessOfSpecialPerson = 3000;
constexpr int kHalvingsThatLeaveNothing = 7;

int TroopQuality(OfficerId officer) { return GetOfficerMorale(officer) + GetOfficerTraining(officer); }

int UnscaledStrength(OfficerId officer) {
    const int prowess = IsSpecialPerson(officer)
                            ? kProwessOfSpecialPerson
                            : MulDiv(GetOfficerWar(officer) * 40, GetOfficerSkillCount(officer) + 10, 10);
    // The soldiers are divided first, so fewer than 120 add nothing: 10000 soldiers count as 83,
    // and with a troop quality of 150 they bring 150 * 83 / 2 = 6225.
    return prowess + MulDiv(TroopQuality(officer), GetOfficerSoldiers(officer) / 120, 2) + GetOfficerFame(officer) / 10;
}

/// One strong unit is worth more than two of half its strength.
int Squared(int strength) { return MulDiv(strength, strength, 20000); }

}  // namespace

int SumOfficerSoldiers(std::span<const OfficerId> officers) {
    int soldiers = 0;
    for (OfficerId officer : officers) soldiers += GetOfficerSoldiers(officer);
    return soldiers;
}

int OfficerMilitaryValue(OfficerId officer) {
    // The square root flattens numbers: four times the soldiers only double the size.
    const int size = IntSqrt(GetOfficerSoldiers(officer));
    return (GetOfficerWar(officer) * 25 + MulDiv(TroopQuality(officer), size, 11) + GetOfficerFame(officer) / 4 +
            size * 25) /
           100;
}

int CityMilitaryPower(CityId city) {
    int power = 0;
    for (OfficerId officer : CollectCityOfficers(OfficerFilter::kServing, city)) power += OfficerMilitaryValue(officer);
    return power;
}

int ForceMilitaryPower(ForceId force) {
    int power = 0;
    for (CityId city : ListForceCityChain(force)) power += CityMilitaryPower(city);
    return power;
}

int ScaleByRouteSteps(int value, CityId from, CityId to) {
    // Two steps make three halvings, so 800 becomes 100. The limit below catches large counts
    // before they reach the shift.
    const int halvings = WrapU16(RouteStepsBetweenCities(from, to) + 1);
    return halvings >= kHalvingsThatLeaveNothing ? 0 : value >> halvings;
}

int OfficerStrengthAtTarget(OfficerId officer) {
    return Squared(ScaleByRouteSteps(UnscaledStrength(officer), GetOfficerCity(officer), BattleCity()));
}

// The same single halving that a route of no steps would give, taken before squaring, so it leaves
// about a quarter.
int OfficerStrengthNearby(OfficerId officer) { return Squared(UnscaledStrength(officer) / 2); }

}  // namespace tessaral
