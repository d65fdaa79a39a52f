/*
 * Measures the field for one unit and keeps the result in a single shared record. Two path
 * searches run in a fixed order: the planning search prices the way to enemies, castles and forts,
 * and the movement search comes second so that its marks are the ones left behind. Strengths are
 * summed next, and the flags are derived from them last. The choice of a castle to defend reads
 * the key ally from the same record, so it needs an analysis first.
 */
#include "battle/ai/situation.h"

#include <algorithm>
#include <array>

#include "battle/ai/best_choice.h"
#include "battle/ai/formation_change.h"
#include "battle/ai/threats.h"
#include "battle/rules/abilities.h"
#include "battle/rules/paths.h"
#include "battle/state/field.h"
#include "battle/state/sides.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "framework/base/arithmetic.h"

namespace tessaral {
namespace {

// What an enemy in a castle or fort adds to the cost of the way there.
constexpr int kHeldCellCost = 30;
constexpr int kSoldiersPerCost = 200;

constexpr int kRulerImportance = 60000;
constexpr int kHealerImportance = 10000;
constexpr int kImportanceStep = 5000;
constexpr int kKeyAllyPressure = 30000;

// A share above 70 means well over twice the enemy: 250 against 100 gives 71.
constexpr int kSuperiorShare = 70;
constexpr int kLastDays = 10;

// A unit this small a part of its camp waits, when those on the march are this large a part of it.
constexpr int kVanguardShare = 10;
constexpr int kMainBodyShare = 80;

// A ruler can fend for himself with this share against either camp, or with this strength.
constexpr int kSelfReliantShare = 30;
constexpr int kSelfReliantStrength = 80;
// Below these shares of the strength around him he is pressed, or in peril.
constexpr int kRulerSurroundings = 6;
constexpr int kPressedRulerShare = 50;
constexpr int kImperilledRulerShare = 20;

// Each analysis overwrites this one object, so a reference from `GetAiSituation` shows the new
// unit's values afterwards.
AiSituation situation;

bool IsHealer(OfficerId unit) {
    return OfficerHasBattleSkill(unit, Skill::kHeal) || OfficerHasBattleSkill(unit, Skill::kHermitCure);
}

bool IsMarching(OfficerId unit) { return GetUnitArrivalDelay(unit) != 0; }

bool HoldsEnemy(OfficerId unit, Cell cell) { return IsCellOccupied(cell) && AreEnemyCamps(unit, GetUnitAtCell(cell)); }

// These searches read the path costs from the unit to the whole field.

OfficerId FindNearestEnemy(const OfficerList& enemies) {
    return FindCheapest(enemies, [](OfficerId enemy) { return GetPathCostAt(GetUnitPosition(enemy)); });
}

// The clamp keeps the surcharge from pushing a path cost past the 16-bit maximum.
int CostToEnter(OfficerId unit, Cell cell) {
    return AddClamped(GetPathCostAt(cell), HoldsEnemy(unit, cell) ? kHeldCellCost : 0, kMaxU16);
}

// A garrison of 3000 fighting soldiers adds 3000 / 200 = 15.
int GarrisonCost(OfficerId unit, Cell cell) {
    return HoldsEnemy(unit, cell) ? GetUnitFightingSoldiers(GetUnitAtCell(cell)) / kSoldiersPerCost : 0;
}

enum class Castles { kUntaken, kAll };

Cell FindBestCastleTarget(OfficerId unit, Castles which) {
    BestChoice<Cell> best;
    for (const BattleCastle& castle : GetCastles()) {
        // Costs are negated because the highest offer wins.
        if (which == Castles::kAll || !castle.taken) best.Offer(castle.cell, -CostToEnter(unit, castle.cell));
    }
    return best.Get();
}

// The castle is the choice to beat, and a fort replaces it only with a lower cost. Defenders
// consider untaken castles, attackers taken ones too. An enemy garrison of 3000 at path cost 20
// makes a castle cost 20 + 15 = 35, but a fort 20 + 30 + 15 = 65.
Cell FindCastleApproachCell(OfficerId unit) {
    const Cell castle = FindBestCastleTarget(unit, IsUnitInDefenderCamp(unit) ? Castles::kUntaken : Castles::kAll);
    BestChoice<Cell> best(castle, -(GetPathCostAt(castle) + GarrisonCost(unit, castle)));
    for (const Cell cell : CellsFromRandomRowAndColumn()) {
        if (GetTerrainAt(cell) != Terrain::kFort) continue;
        best.Offer(cell, -(CostToEnter(unit, cell) + GarrisonCost(unit, cell)));
    }
    return best.Get();
}

/// A healer counts half, so that he is attacked first.
OfficerId FindWeakestEnemy(OfficerId unit, const OfficerList& enemies) {
    // A unit that cannot move gets no weakest enemy, and callers must expect that.
    if (GetUnitMovePoints(unit) == 0) return kNoOfficer;
    return FindCheapest(enemies, [](OfficerId enemy) {
        return std::max(GetUnitFightingSoldiers(enemy) / (IsHealer(enemy) ? 2 : 1), 1);
    });
}

// Soldiers are rounded down to steps of 5000, so armies of similar size tie. With 12400 soldiers a
// unit of the main side counts 10000 and one of an allied side 10000 / 2 + 1 = 5001. The healer's
// bonus is added after the halving and so stays whole.
int Importance(OfficerId ally) {
    if (IsOfficerRuler(ally) && IsUnitOfMainSide(ally)) return kRulerImportance;
    int importance = GetUnitFightingSoldiers(ally) / kImportanceStep * kImportanceStep;
    if (IsUnitOfAlliedSide(ally)) importance = importance / 2 + 1;
    return IsHealer(ally) ? importance + kHealerImportance : importance;
}

OfficerId FindMostThreatenedAlly(OfficerId unit, const OfficerList& enemies) {
    return FindBest(ListUnitsOnMap(unit, Relation::kOwnSide),
                    [&enemies](OfficerId ally) { return std::max(ThreatAtCell(enemies, GetUnitPosition(ally)), 1); });
}

// The strengths must be set before the shares that use them. The friends include the unit, so a
// unit alone in its camp has an own share of 50, not 100. With own 30, friends 120 and enemies 80,
// the camp's share is 60, the unit's share of its camp 20, and its share against the enemy 27.
void WeighForces(OfficerId unit, const OfficerList& friends, const OfficerList& enemies) {
    const Side side = GetUnitSide(unit);
    situation.own_strength = SumHundreds(std::array{unit});
    situation.friendly_strength = SumHundreds(friends);
    situation.enemy_strength = SumHundreds(enemies);
    situation.friendly_units = static_cast<int>(friends.size());
    situation.enemy_units = static_cast<int>(enemies.size());
    situation.friendly_arriving = SumHundreds(ListUnitsOfRelatedSides(side, Relation::kFriends, IsMarching));
    situation.enemy_arriving = SumHundreds(ListUnitsOfRelatedSides(side, Relation::kEnemies, IsMarching));
    situation.camp_share = RatioPercent(situation.friendly_strength, situation.enemy_strength);
    situation.own_share_of_camp = RatioPercent(situation.own_strength, situation.friendly_strength);
    situation.own_versus_enemy = RatioPercent(situation.own_strength, situation.enemy_strength);
}

// Decides for the ruler whether he is weak, and for any other unit whether he needs help. A ruler
// needs 30 in both shares, or 8000 fighting soldiers, to fend for himself, and he is not called
// weak when he is alone.
void JudgeRulersSafety(OfficerId unit) {
    const OfficerList rulers = ListUnitsOnMap(MainSide(GetUnitCamp(unit)), Relation::kOwnSide, IsOfficerRuler);
    if (rulers.empty()) return;
    if (rulers.front() == unit) {
        const bool can_fend = std::min(situation.own_share_of_camp, situation.own_versus_enemy) >= kSelfReliantShare ||
                              situation.own_strength >= kSelfReliantStrength;
        situation.is_weak_ruler = !can_fend && situation.friendly_units > 1;
        return;
    }
    // This is 100 when no enemy is within six cells of the ruler. Below 20 only `urgent` is set,
    // from 20 to 49 only `ruler_pressed`, so the two never come from the same reading.
    const int share = StrengthRatioAroundUnit(unit, rulers.front(), kRulerSurroundings);
    if (share < kImperilledRulerShare) {
        situation.urgent = true;
    } else if (share < kPressedRulerShare) {
        situation.ruler_pressed = true;
    }
}

// The day limit binds attackers only, food both camps. Friends of strength 120 are reckoned at 120
// / 2 + 1 = 61 a day, so with 12 days left anything under 732 is too little.
bool IsRunningOutOfTimeOrFood(OfficerId unit) {
    const int days_left = std::max(kBattleDays - GetBattleDay(), 0);
    const int daily_provisions = situation.friendly_strength / 2 + 1;
    return (days_left < kLastDays && IsUnitInAttackerCamp(unit)) ||
           daily_provisions * days_left > GetSideProvisions(MainSide(GetUnitCamp(unit)));
}

void ComputeAiFlags(OfficerId unit) {
    situation.superior = situation.camp_share > kSuperiorShare;
    // Above 80 means that over four times the strength on the map is still marching: 500 against
    // 100 gives 83.
    situation.awaits_reinforcements =
        !situation.superior && situation.own_share_of_camp < kVanguardShare &&
        RatioPercent(situation.friendly_arriving, situation.friendly_strength) > kMainBodyShare;
    situation.urgent = (situation.superior && situation.enemy_arriving != 0) || IsRunningOutOfTimeOrFood(unit);
    situation.prefers_bow = IsUnitInAttackerCamp(unit) && IsBowFormationUnit(unit);
    // Must follow the assignment of `urgent` above, which would otherwise wipe out the alarm
    // raised for a ruler in peril.
    JudgeRulersSafety(unit);
}

// The key ally is chosen among all friends, so he can belong to an allied side.
bool IsKeyAllyOnCurrentSide() { return GetUnitSide(situation.key_ally) == GetCurrentSide(); }

// Pressure falls with plain distance: strength 50 counts in full on the castle and 50 * 6 / 12 =
// 25 at six cells. The key ally's presence adds a large fixed amount on top.
int CastlePressure(Cell castle, const OfficerList& enemies) {
    int pressure = IsKeyAllyOnCurrentSide() && GetUnitPosition(situation.key_ally) == castle ? kKeyAllyPressure : 0;
    for (const OfficerId enemy : enemies) {
        pressure += UnitStrength(enemy) * 6 / (CellDistance(GetUnitPosition(enemy), castle) + 6);
    }
    return pressure;
}

}  // namespace

void AnalyseAiSituation(OfficerId unit) {
    const OfficerList friends = ListUnitsOnMap(unit, Relation::kFriends);
    const OfficerList enemies = ListUnitsOnMap(unit, Relation::kEnemies);
    // `ruler_pressed` and `is_weak_ruler` are not written on all paths, so the previous unit's
    // values have to go.
    situation = {};

    // The four choices below read these costs and must be made before the next search.
    SearchPaths(GetUnitPosition(unit), PathSearch::kPlanning, unit);
    situation.nearest_enemy = FindNearestEnemy(enemies);
    situation.weakest_enemy = FindWeakestEnemy(unit, enemies);
    situation.castle_target = FindBestCastleTarget(unit, Castles::kUntaken);
    situation.shelter = FindCastleApproachCell(unit);

    SearchPaths(GetUnitPosition(unit), PathSearch::kMovementRange, unit, GetUnitMovePoints(unit));
    situation.key_ally = FindBest(friends, Importance);
    situation.threatened_ally = FindMostThreatenedAlly(unit, enemies);
    WeighForces(unit, friends, enemies);
    ComputeAiFlags(unit);

    SetUnitAttackKind(unit, std::nullopt);
    SetAiTarget(kNoOfficer);
}

const AiSituation& GetAiSituation() { return situation; }

bool IsOtherUnitKeyAlly(OfficerId unit) { return IsKeyAllyOnCurrentSide() && situation.key_ally != unit; }

Cell ChooseCastleToDefend(OfficerId unit) {
    const OfficerList enemies = ListUnitsOnMap(GetCurrentSide(), Relation::kEnemies);
    BestChoice<Cell> best;
    for (const BattleCastle& castle : GetCastles()) {
        if (castle.taken) continue;
        const int distance = CellDistance(GetUnitPosition(unit), castle.cell);
        // Distance discounts the pressure: 60 at ten cells becomes 60 * 10 / 20 = 30 and loses to
        // 40 on the spot. The floor of 1 still gives a castle under no pressure a positive score.
        best.Offer(castle.cell, std::max(CastlePressure(castle.cell, enemies) * 10 / (distance + 10), 1));
    }
    return best.Get();
}

}  // namespace tessaral
