/*
 * Picks a formation for an officer by scoring those that he knows and taking the highest score.
 * The score weighs the formation's ratings and the officer's skills and temper by the aim, and is
 * then divided according to how badly the formation suits the city's terrain. One pairing of skill
 * and formation skips the scoring altogether.
 */
#include "strategy/rules/formation_choice.h"

#include "core/records/geography.h"
#include "core/records/officer.h"
#include "framework/base/sort.h"

namespace tessaral {
namespace {

struct Weights {
    int offence;
    int defence;
    int speed;
};

// One row for each FormationAim, in the order of the enum, whose number is the index.
constexpr Weights kWeightsByAim[] = {{2, 8, 0}, {4, 4, 2}, {4, 2, 4}, {6, 2, 2}};

// What a score is divided by: rows by the city's terrain, columns by the formation's (flat, hills, water).
constexpr int kFieldDivisors[3][3] = {{1, 2, 10}, {2, 1, 10}, {10, 10, 1}};
constexpr int kHoldingDivisors[3][3] = {{1, 1, 10}, {1, 1, 10}, {1, 1, 2}};

constexpr int kLeastUsefulMovement = 10;
constexpr int kMaxCalm = 7;

// Calm counts towards defence, and what is missing from full calm counts towards speed, so a
// hot-headed officer leans to fast formations. An archer is judged by the bow attack, and range
// counts double for him.
int ScoreOnOwnGround(OfficerId officer, const FormationRatings& ratings, FormationAim aim) {
    const bool archer = HasOfficerSkill(officer, Skill::kMountedArchery) || HasOfficerSkill(officer, Skill::kLongShot);
    const bool shoots_back = HasOfficerSkill(officer, Skill::kCounterShot);

    const int offence = 2 * (archer || shoots_back ? ratings.bow_attack : ratings.attack);
    int defence = ratings.defence + ratings.bow_defence;
    if (HasOfficerSkill(officer, Skill::kRattanArmour)) {
        defence = 2 * ratings.defence;
    } else if (shoots_back) {
        defence = 2 * ratings.bow_defence;
    }
    // Relies on the order of FormationAim: this covers the advance and the assault, where a slow
    // formation earns nothing for its movement.
    const bool too_slow = aim >= FormationAim::kAdvance && ratings.movement < kLeastUsefulMovement;
    const int speed = too_slow ? 0 : 2 * ratings.movement;
    const int reach = ratings.range * (archer ? 10 : 5);

    const Weights& weights = kWeightsByAim[ToNumber(aim)];
    const int calm = GetOfficerCalm(officer);
    return weights.offence * (offence + GetOfficerValour(officer)) + weights.defence * (defence + calm) +
           weights.speed * (speed + kMaxCalm - calm) + reach;
}

}  // namespace

Formation ChooseUnitFormation(OfficerId officer, CityId city, FormationAim aim) {
    if (HasOfficerSkill(officer, Skill::kRattanArmour) && OfficerKnowsFormation(officer, Formation::kCrescent)) {
        return Formation::kCrescent;
    }
    // A hill formation scoring 300 at a city on flat ground falls to 150 in the field, but keeps
    // its 300 when the aim is to hold.
    const auto& divisors =
        (aim == FormationAim::kHold ? kHoldingDivisors : kFieldDivisors)[ToNumber(GetCityTerrainType(city))];
    std::vector<Formation> known = ListKnownFormations(officer);
    SortByKey(known, SortOrder::kDescending, [&](Formation formation) {
        const FormationRecord& record = GetFormationRecord(formation);
        return ScoreOnOwnGround(officer, record.ratings, aim) / divisors[ToNumber(record.terrain)];
    });
    // Needs an officer who knows at least one formation.
    return known.front();
}

}  // namespace tessaral
