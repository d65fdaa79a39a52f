/*
 * Chooses formations by score and carries out the change. Both choices first look for a unit able
 * to give the order, then rate the known formations against the current one for a stance and a
 * class of ground. The unit that orders pays with its action. When it is not the one that changes,
 * a flag tells the turn loop to leave the changed unit its own action.
 */
#include "battle/ai/formation_change.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "battle/ai/best_choice.h"
#include "battle/ai/moves.h"
#include "battle/ai/situation.h"
#include "battle/ai/threats.h"
#include "battle/presenter/presenter.h"
#include "battle/rules/abilities.h"
#include "battle/rules/movement.h"
#include "battle/rules/paths.h"
#include "battle/rules/rolls.h"
#include "battle/state/field.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/rules/ordering.h"
#include "framework/base/run_state.h"

namespace tessaral {
namespace {

/// How many of `kNeighbourOffsets` are surveyed around a place.
constexpr int kSurveyedCells = 12;
constexpr int kOutmatchedShare = 60;
constexpr int kHesitationChance = 50;

// Written by each change carried out and cleared on reading, so it has to be read after every
// unit's action or it would speak for the wrong unit.
RunState<bool> changed_by_other{false};

/// The ground that stands for all of its kind when formations are compared.
Terrain TerrainClassOf(Terrain terrain) {
    if (terrain == Terrain::kForest || terrain == Terrain::kMountain) return Terrain::kMountain;
    return terrain == Terrain::kWater || terrain == Terrain::kMarsh ? Terrain::kWater : Terrain::kPlain;
}

Terrain SurveyGroundAhead(OfficerId unit) {
    const Cell castle = GetAiSituation().castle_target;
    if (IsNearCell(unit, castle)) return TerrainClassOf(GetTerrainUnderUnit(unit));
    std::vector<Terrain> seen;
    // Both ends of the march are counted together, at most 24 cells: 10 plain, 8 mountain and 5
    // water make plain.
    for (const Cell place : {GetUnitPosition(unit), castle}) {
        if (place == kNoCell) continue;
        for (const CellOffset offset : std::span(kNeighbourOffsets).first(kSurveyedCells)) {
            if (IsCellPassable(place + offset)) seen.push_back(TerrainClassOf(GetTerrainAt(place + offset)));
        }
    }
    return FindBest(std::array{Terrain::kPlain, Terrain::kMountain, Terrain::kWater},
                    [&seen](Terrain ground) { return static_cast<int>(std::count(seen.begin(), seen.end(), ground)); });
}

int ScoreFormation(Formation formation, OfficerId unit, Stance stance, Terrain ground) {
    const FormationRatings ratings = GetFormationRatings(formation, unit);
    const int melee = ratings.attack + ratings.defence;
    if (stance == Stance::kMobile) {
        // Movement counts for less as the entry cost rises. With melee 10 and movement 12, a cost
        // of 1 gives 5 + 24 / 3 = 13, a cost of 4 only 5 + 24 / 6 = 9.
        return melee / 2 + ratings.movement * 2 / (FormationEntryCost(formation, unit, ground) + 2);
    }
    const int offence = ratings.bow_attack < ratings.attack ? melee : ratings.bow_attack + ratings.bow_defence;
    // Both defences count double here. With attack 5, defence 7, bow attack 3, bow defence 4 and
    // cover 3, an assault scores 12 * 3 / 2 + 1 = 19 and a defence 25 * 3 / 2 + 1 = 38.
    const int defence = 2 * (ratings.bow_defence + ratings.defence) + ratings.bow_attack;
    const int cover = GetBaseTerrainDefence(GetFormationTerrain(formation), ground);
    return (stance == Stance::kAssault ? offence : defence) * cover / 2 + 1;
}

Formation PickBestFormation(OfficerId unit, Stance stance, Terrain ground) {
    const Formation current = GetUnitFormation(unit);
    // The current formation is the first candidate, so a unit that knows no other keeps it.
    BestChoice<Formation> best(current, ScoreFormation(current, unit, stance, ground));
    for (const Formation known : ListKnownFormations(unit))
        best.Offer(known, ScoreFormation(known, unit, stance, ground));
    return best.Get();
}

/// The smallest unit that can give the order, whose action is the least loss.
OfficerId FindFormationChanger(OfficerId unit) {
    OfficerList able = ListUnitsOnMap(
        unit, Relation::kOwnSide, [](OfficerId other) { return CanChangeFormation(other) && !HasUnitActed(other); });
    SortOfficersByKey(able, GetOfficerSoldiers);
    return able.empty() ? kNoOfficer : able.back();
}

bool SetAiFormation(OfficerId unit, OfficerId changer, Formation formation) {
    // Leaves before anything is spent, so keeping the formation costs no unit its action.
    if (formation == GetUnitFormation(unit)) return false;
    SetOfficerFormation(unit, formation);
    ResetMovePointsAfterFormationChange(unit);
    MarkUnitActed(changer);
    BattleScreen().WaitStepsOrInput(2);
    *changed_by_other = changer != unit;
    return true;
}

}  // namespace

bool ChooseAiFormation(OfficerId unit, Stance stance) {
    const OfficerId changer = FindFormationChanger(unit);
    if (IsNoOfficer(changer) || IsUnitWithoutFormation(unit)) return false;
    return SetAiFormation(unit, changer, PickBestFormation(unit, stance, TerrainClassOf(GetTerrainUnderUnit(unit))));
}

bool AdaptAiFormationForMarch(OfficerId unit) {
    const OfficerId changer = FindFormationChanger(unit);
    if (IsNoOfficer(changer) || IsUnitWithoutFormation(unit)) return false;
    const Formation fastest = PickBestFormation(unit, Stance::kMobile, SurveyGroundAhead(unit));
    // Below 60 no change is ordered and the changer keeps its action. The unit then runs only if
    // it wanted another formation, the roll does not hold it back and exactly one enemy is
    // counted.
    if (LocalStrengthRatio(unit) >= kOutmatchedShare) return SetAiFormation(unit, changer, fastest);
    return fastest != GetUnitFormation(unit) && !SeededChance(kHesitationChance, unit, changer) &&
           GetAiSituation().enemy_units == 1 && AiMoveToSafety(unit);
}

bool TakeFormationChangedByOther() { return std::exchange(*changed_by_other, false); }

bool IsBowFormationUnit(OfficerId unit) {
    const FormationRatings ratings = GetFormationRatings(GetUnitFormation(unit), unit);
    // A tie counts as a melee formation.
    return !IsUnitWithoutFormation(unit) && ratings.attack + ratings.defence < ratings.bow_attack + ratings.bow_defence;
}

}  // namespace tessaral
