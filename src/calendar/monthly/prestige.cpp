#include "calendar/monthly/prestige.h"

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

/// A force's standing is its prestige in whole hundreds. Its commands grow with the square of that, from 3 to 10.
constexpr int kPrestigePerStanding = 100;
constexpr int kSquaredStandingPerCommand = 13;
constexpr int kLeastMonthlyCommands = 3;

constexpr int kLeastRespectablePrestige = 200;
constexpr int kLeastGreatPrestige = 500;
/// The greater a great name, the more often it binds an officer; the poorer a poor one, the more often it loses him.
constexpr int kGreatSwayFloor = 400;
constexpr int kGreatPrestigePerPercent = 80;
constexpr int kPoorSwayCeiling = 250;
constexpr int kPoorPrestigePerPercent = 12;
constexpr int kLeastFortuneToBeSwayed = 2;
/// A swayed city loses less loyalty than this.
constexpr int kPeopleSwayLimit = 3;

void SwayPeople(ForceId force, int chance) {
    for (CityId city : CollectForceCities(CityFilter::kOwn, force)) {
        if (ChancePercent(chance)) SubCityLoyalty(city, RandomBelow(kPeopleSwayLimit));
    }
}

void SwayOfficers(ForceId force, int chance, int (*change_loyalty)(OfficerId, int)) {
    for (OfficerId officer : CollectForceOfficers(OfficerFilter::kVassals, force)) {
        if (IsSpecialPerson(officer) || !ChancePercent(IsPlayerForce(force) ? chance : chance / 2)) continue;
        const int fortune = GetOfficerFortune(officer);
        if (fortune >= kLeastFortuneToBeSwayed) change_loyalty(officer, RandomBelow(fortune));
    }
}

}  // namespace

void SetMonthlyActions() {
    for (ForceId force : CollectAllForces()) {
        const int standing = GetForcePrestige(force) / kPrestigePerStanding;
        SetForceCommandsLeft(force, standing * standing / kSquaredStandingPerCommand + kLeastMonthlyCommands);
    }
}

void ApplyReputationToLoyalty() {
    for (ForceId force : CollectAllForces()) {
        const int prestige = GetForcePrestige(force);
        if (prestige >= kLeastGreatPrestige) {
            SwayOfficers(force, (prestige - kGreatSwayFloor) / kGreatPrestigePerPercent, AddOfficerLoyalty);
        } else if (prestige < kLeastRespectablePrestige) {
            const int chance = (kPoorSwayCeiling - prestige) / kPoorPrestigePerPercent;
            if (IsPlayerForce(force)) SwayPeople(force, chance);
            SwayOfficers(force, chance, SubOfficerLoyalty);
        }
    }
}

}  // namespace tessaral
