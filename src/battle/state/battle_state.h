// The record of the one battle in progress, and its battle-wide values. Nothing of it is saved: a battle ends within
// the turn that began it. Cells are reached through field.h, armies through sides.h and units through units.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/state/battle_types.h"
#include "battle/state/grid.h"
#include "battle/state/terrain.h"
#include "core/records/ids.h"
#include "core/records/invasion.h"

namespace tessaral {

constexpr int kMaxBattleUnits = 30;
constexpr int kMaxCastles = 9;
constexpr int kMaxStamina = 100;
constexpr int kMaxSideProvisions = kMaxArmyProvisions;

/// What an officer has only while he takes part in a battle. His soldiers, morale and training stay in his own record.
struct BattleUnit {
    OfficerId officer = kNoOfficer;  ///< None in a free slot.
    Side side = Side::kDefender;
    Cell cell = kNoCell;
    Facing facing = Facing::kNorth;
    int move_points = 0;
    int arrival_delay = 0;  ///< Days of marching left.
    int wounded = 0;        ///< Counted among the officer's soldiers, but they do not fight.
    int stamina = kMaxStamina;
    Zone zone = kNoZone;
    std::optional<AttackKind> planned_attack;
    bool delegated = false;
    bool persuasion_tried = false;
    bool confused = false;
    bool stuck = false;
    bool rapid_attack = false;
    bool acted = false;
    std::uint16_t wariness = 0;  ///< One bit for each `Trick`.
};

struct BattleSide {
    ForceId force = kNoForce;  ///< None when the side is absent.
    OfficerList units;
    OfficerList prisoners;
    int provisions = 0;
};

struct BattleCastle {
    Cell cell;
    bool taken = false;  ///< By the attackers.
};

struct CellFlags {
    bool burning = false;
    bool in_move_range = false;
    bool marked = false;
    bool in_skill_range = false;
    bool deployable = false;
};

struct BattleState {
    std::array<BattleUnit, kMaxBattleUnits> units;
    std::array<BattleSide, kAllSides.size()> sides;
    std::vector<BattleCastle> castles;
    Cell depot = kNoCell;

    Grid<Terrain> terrain;
    Grid<Zone> zones;
    Grid<OfficerId> occupants;
    Grid<CellFlags> flags;

    int day = 0;
    bool first_day_begun = false;
    Side current_side = Side::kDefender;
    Weather weather = Weather::kClear;
    Wind wind = Wind::kCalm;
    /// Tomorrow's, once a divination (or the set-up) has fixed them.
    std::optional<Weather> next_weather;
    std::optional<Wind> next_wind;
    std::array<bool, kSpecialAttackCount> special_attacks{};
    OfficerId ai_target = kNoOfficer;
    /// The order in which equally good steps are tried. Only ever shuffled further, from battle to battle.
    std::array<Facing, 4> direction_order = kAllFacings;

    std::array<bool, kBothCamps.size()> ruler_defeated{};
    std::optional<Camp> winning_camp;
    std::optional<BattleEndReason> end_reason;
};

/// The record itself, for the accessors and for tests.
BattleState& Battle();

/// Empties the units, the sides and the castles and forgets the last result; an invasion begins with this.
void ResetBattleRecords();

/// A quick battle is computed unseen, and without the rules that depend on where units stand.
inline bool IsQuickBattle() { return QuietBattle(); }

// The course of the battle.

int GetBattleDay();
void SetBattleDay(int day);
/// On the first day nobody arrives and nobody goes hungry.
bool HasFirstDayBegun();
void MarkFirstDayBegun();
Side GetCurrentSide();
void SetCurrentSide(Side side);
Weather GetWeather();
void SetWeather(Weather weather);
bool IsRaining();
Wind GetWind();
void SetWind(Wind wind);

/// Opens the special attacks that the city's walls and its owner's prestige allow, in the hardest fictional game.
void SetSpecialAttackFlags(CityId city);
bool IsSpecialAttackOpen(SpecialAttack attack);

/// Whom the computer's moving unit means to attack when it gets there.
OfficerId GetAiTarget();
void SetAiTarget(OfficerId target);

// The result.

/// Nothing while the battle goes on.
std::optional<Camp> GetWinningCamp();
void SetWinningCamp(std::optional<Camp> camp);
std::optional<BattleEndReason> GetEndReason();
void SetEndReason(std::optional<BattleEndReason> reason);
/// Sets the winner and the reason together.
void DecideBattle(Camp winner, BattleEndReason reason);
bool IsRulerDefeated(Camp camp);
void SetRulerDefeated(Camp camp);

}  // namespace tessaral
