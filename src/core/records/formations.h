// The 13 battle formations, their ratings, and which of them an officer knows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/ids.h"

namespace tessaral {

enum class Formation : std::uint8_t {
    kUnformed,   // 0 無陣: known to everybody
    kAwl,        // 1 錐行
    kHook,       // 2 鉤行
    kBasket,     // 3 箕形
    kCraneWing,  // 4 鶴翼
    kFishScale,  // 5 魚鱗
    kCrescent,   // 6 偃月
    kArrowhead,  // 7 鋒矢
    kYoke,       // 8 衡軛
    kSerpent,    // 9 長蛇
    kSquare,     // 10 方圓
    kWildGeese,  // 11 雁行
    kNaval,      // 12 水陣
    kNone = 255,
};

constexpr int kFormationCount = 13;

constexpr bool IsNoFormation(Formation formation) { return formation == Formation::kNone; }

/// The ground that a formation suits, and that prevails around a city.
enum class TerrainType : std::uint8_t { kFlat, kHills, kWater };

struct FormationRatings {
    int movement = 0;
    int attack = 0;
    int defence = 0;
    int bow_attack = 0;
    int bow_defence = 0;
    int range = 0;
};

struct FormationRecord {
    std::string_view name;
    FormationRatings ratings;  ///< Before any weapon bonus.
    TerrainType terrain;
};

/// Any number above 12 reads the naval formation, here and in the ratings below.
const FormationRecord& GetFormationRecord(Formation formation);

/// Both names are empty for a number above 12.
std::string GetFormationName(Formation formation);
/// With "陣" after it, unless the name ends so already.
std::string GetFormationFullName(Formation formation);
std::string_view GetTerrainTypeName(TerrainType terrain);

inline const FormationRatings& GetFormationBaseRatings(Formation f) { return GetFormationRecord(f).ratings; }
inline int GetFormationMovement(Formation f) { return GetFormationRecord(f).ratings.movement; }
inline TerrainType GetFormationTerrain(Formation f) { return GetFormationRecord(f).terrain; }

/// The ratings with the bonuses of the weapons that the force, or the officer's force, knows.
FormationRatings GetFormationRatings(Formation formation, ForceId force);
FormationRatings GetFormationRatings(Formation formation, OfficerId officer);

bool OfficerKnowsFormation(OfficerId officer, Formation formation);
/// In rising order, always beginning with kUnformed.
std::vector<Formation> ListKnownFormations(OfficerId officer);
/// A formation that the teacher knows and the learner does not; kNone when there is none.
Formation PickRandomFormation(OfficerId learner, OfficerId teacher, bool exclude_naval);

}  // namespace tessaral
