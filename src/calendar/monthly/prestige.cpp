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

constexpr int kLeastRespectablePrestige = 200;
constexpr int kLeastGreatPrestige = 500;
constexpr int kLeastFortuneToBeSwayed = 2;

void SwayPeople(ForceId force, int chance) {
    for (CityId city : CollectForceCities(CityFilter::kOwn, force)) {
        if (ChancePercent(chance)) SubCityLoyalty(city, RandomBelow(3));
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
        const int standing = GetForcePrestige(force) / 100;
        SetForceCommandsLeft(force, standing * standing / 13 + 3);
    }
}

void ApplyReputationToLoyalty() {
    for (ForceId force : CollectAllForces()) {
        const int prestige = GetForcePrestige(force);
        if (prestige >= kLeastGreatPrestige) {
            SwayOfficers(force, (prestige - 400) / 80, AddOfficerLoyalty);
        } else if (prestige < kLeastRespectablePrestige) {
            const int chance = (250 - prestige) / 12;
            if (IsPlayerForce(force)) SwayPeople(force, chance);
            SwayOfficers(force, chance, SubOfficerLoyalty);
        }
    }
}

}  // namespace tessaral
