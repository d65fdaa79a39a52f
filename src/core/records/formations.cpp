/*
 * Answers what a formation is worth and who can use it, from two constant tables. The formation
 * table is indexed by the enumerator's number, so its rows must keep the order of the enum.
 * Ratings start from that table and gain the bonus of each matching weapon that the force knows;
 * an officer's ratings are those of his force. Knowledge is a set of bits per officer, on which
 * both the list of known formations and the choice of a lesson rest.
 */
#include "core/records/formations.h"

#include <algorithm>

#include "core/records/force.h"
#include "core/records/officer.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"

namespace tessaral {
namespace {

// Ratings: movement, attack, defence, bow attack, bow defence, range.
constexpr FormationRecord kFormations[kFormationCount] = {
    {"無陣"_big5, {1, 1, 1, 1, 1, 2}, TerrainType::kFlat},
    {"錐行"_big5, {24, 10, 6, 2, 2, 2}, TerrainType::kFlat},
    {"鉤行"_big5, {14, 4, 8, 8, 12, 2}, TerrainType::kHills},
    {"箕形"_big5, {10, 8, 8, 10, 10, 2}, TerrainType::kFlat},
    {"鶴翼"_big5, {12, 6, 10, 14, 4, 2}, TerrainType::kFlat},
    {"魚鱗"_big5, {16, 16, 4, 6, 2, 2}, TerrainType::kFlat},
    {"偃月"_big5, {10, 12, 10, 6, 6, 2}, TerrainType::kFlat},
    {"鋒矢"_big5, {16, 16, 4, 4, 4, 2}, TerrainType::kHills},
    {"衡軛"_big5, {10, 4, 12, 10, 10, 2}, TerrainType::kHills},
    {"長蛇"_big5, {24, 10, 6, 4, 2, 2}, TerrainType::kHills},
    {"方圓"_big5, {10, 2, 16, 2, 16, 3}, TerrainType::kFlat},
    {"雁行"_big5, {13, 2, 8, 16, 12, 3}, TerrainType::kFlat},
    {"水陣"_big5, {16, 12, 10, 6, 10, 2}, TerrainType::kWater},
};

struct WeaponBonus {
    Formation formation;
    Weapon weapon;
    FormationRatings bonus;
};

// Fields left out are zero. GetFormationRatings does not add movement, so a movement bonus placed
// here would have no effect.
constexpr WeaponBonus kWeaponBonuses[] = {
    {Formation::kArrowhead, Weapon::kChariot, {.defence = 7, .bow_defence = 3}},
    {Formation::kSerpent, Weapon::kArmour, {.defence = 4, .bow_defence = 8}},
    {Formation::kHook, Weapon::kRepeatingCrossbow, {.bow_attack = 7, .range = 1}},
    {Formation::kAwl, Weapon::kHeavyCavalry, {.attack = 6, .defence = 2}},
    {Formation::kNaval, Weapon::kTowerShip, {.attack = 3, .defence = 4, .bow_defence = 4}},
    {Formation::kSquare, Weapon::kCatapult, {.bow_attack = 14}},
};

constexpr int kFormationShuffleSwaps = 100;

}  // namespace

const FormationRecord& GetFormationRecord(Formation formation) {
    // Clamping turns kNone (255) into 12, which keeps the index inside the table.
    return kFormations[ToNumber(std::min(formation, Formation::kNaval))];
}

std::string GetFormationName(Formation formation) {
    return std::string(formation <= Formation::kNaval ? GetFormationRecord(formation).name : "");
}

std::string GetFormationFullName(Formation formation) {
    std::string name = GetFormationName(formation);
    // The names at both ends, 0 and 12, already end in this character.
    if (formation > Formation::kUnformed && formation < Formation::kNaval) name += "陣"_big5;
    return name;
}

std::string_view GetTerrainTypeName(TerrainType terrain) {
    static constexpr std::string_view kNames[] = {"平地"_big5, "山丘"_big5, "水上"_big5};
    return kNames[ToNumber(terrain)];
}

// With kArmour known, kSerpent goes from 6 to 10 in defence and from 2 to 10 in bow defence. A
// number above 12 gets the naval base ratings but no bonus, because the bonus table is compared
// with the unclamped number.
FormationRatings GetFormationRatings(Formation formation, ForceId force) {
    FormationRatings ratings = GetFormationBaseRatings(formation);
    for (const auto& [strengthened, weapon, bonus] : kWeaponBonuses) {
        if (strengthened != formation || !ForceKnowsWeapon(force, weapon)) continue;
        ratings.attack += bonus.attack;
        ratings.defence += bonus.defence;
        ratings.bow_attack += bonus.bow_attack;
        ratings.bow_defence += bonus.bow_defence;
        ratings.range += bonus.range;
    }
    return ratings;
}

FormationRatings GetFormationRatings(Formation formation, OfficerId officer) {
    return GetFormationRatings(formation, GetOfficerForce(officer));
}

bool OfficerKnowsFormation(OfficerId officer, Formation formation) {
    if (formation == Formation::kUnformed) return true;
    // The range test comes first so that kNone never becomes a shift by 255. Bit n stands for
    // formation n: kBasket is known when bit 3 is set.
    return formation <= Formation::kNaval && (GetOfficerKnownFormations(officer) >> ToNumber(formation) & 1) != 0;
}

std::vector<Formation> ListKnownFormations(OfficerId officer) {
    std::vector<Formation> known;
    for (int number = 0; number < kFormationCount; ++number) {
        const auto formation = static_cast<Formation>(number);
        if (OfficerKnowsFormation(officer, formation)) known.push_back(formation);
    }
    return known;
}

// Shuffles all that the teacher knows and takes the first entry that passes both tests. kUnformed
// is never the result, since every learner counts as knowing it.
Formation PickRandomFormation(OfficerId learner, OfficerId teacher, bool exclude_naval) {
    std::vector<Formation> lessons = ListKnownFormations(teacher);
    ShuffleWords(lessons, kFormationShuffleSwaps);
    for (Formation lesson : lessons) {
        if (exclude_naval && lesson == Formation::kNaval) continue;
        if (!OfficerKnowsFormation(learner, lesson)) return lesson;
    }
    return Formation::kNone;
}

}  // namespace tessaral
