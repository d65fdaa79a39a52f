/*
 * Plays the computer's share of a turn, one unit at a time. RunDelegatedUnits picks the most
 * urgent ready unit, shows it while its situation is analysed, lets it act, then settles captures
 * and asks whether the battle is over. The choice is made anew after every action, because fights,
 * fires and new formations change the priorities. Each pass must leave some unit acted or off the
 * map, or the loop would not end.
 */
#include "battle/ai/delegated_turn.h"

#include <array>

#include "battle/ai/attacker_strategy.h"
#include "battle/ai/best_choice.h"
#include "battle/ai/defender_strategy.h"
#include "battle/ai/formation_change.h"
#include "battle/ai/persuasion_choice.h"
#include "battle/ai/situation.h"
#include "battle/presenter/presenter.h"
#include "battle/rules/abilities.h"
#include "battle/rules/battle_end.h"
#include "battle/rules/captures.h"
#include "battle/rules/facing.h"
#include "battle/rules/uprising.h"
#include "battle/state/field.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "framework/text/big5.h"
#include "framework/text/format.h"

namespace tessaral {
namespace {

constexpr int kHaste = 200;
constexpr int kRulerHaste = 400;

/// Large units in the thick of the fight go first. A hermit goes last, when his cure can give others a second action,
/// and those who can order a formation wait until the others have had the chance to ask for one.
int AiUnitPriority(OfficerId unit) {
    // Comes before the sums, so even a hermit who is the ruler or stands in a fire gets 1.
    if (OfficerHasBattleSkill(unit, Skill::kHermitCure)) return 1;
    int priority = SumHundreds(std::array{unit}) + SumHundreds(ListAdjacentUnits(unit, Relation::kEnemies));
    const bool holds_castle = IsUnitInDefenderCamp(unit) && IsUntakenCastleAt(GetUnitPosition(unit));
    for (const bool reason :
         {IsUnitCellBurning(unit), !CanChangeFormation(unit), IsUnitInFormation(unit, Formation::kCraneWing),
          holds_castle, OfficerHasBattleSkill(unit, Skill::kEncourage)}) {
        // Reasons add up: a burning ruler who holds an untaken castle gains at least 200 + 200 +
        // 400 = 800.
        if (reason) priority += kHaste;
    }
    return IsOfficerRuler(unit) ? priority + kRulerHaste : priority;
}

OfficerId FindNextUnit() {
    const auto can_act = [](OfficerId unit) { return IsUnitDelegated(unit) && IsUnitReady(unit); };
    return FindBest(ListUnitsOnMap(GetCurrentSide(), Relation::kOwnSide, can_act), AiUnitPriority);
}

void ThinkInView(OfficerId unit) {
    ScrollMapToUnit(unit);
    BattleScreen().FlashUnit(unit);
    BattleScreen().OpenNotice(Format("%s的戰術"_big5, GetOfficerName(unit)));
    AnalyseAiSituation(unit);
    BattleScreen().WaitStepsOrInput(2);
    BattleScreen().CloseNotice();
}

bool AiSiegeAttack(OfficerId unit) {
    if (!CanSiegeAttack(unit)) return false;
    SiegeAttack(unit);
    return true;
}

void RunAiUnitAction(OfficerId unit) {
    ChooseBestFacing(unit);
    if (!TryAiPersuasion(unit) && !AiSiegeAttack(unit)) {
        (IsUnitInDefenderCamp(unit) ? RunDefenderStrategies : RunAttackerStrategies)(unit);
    }
    // When another unit ordered the new formation, that unit has already been marked instead, and
    // this one stays ready to be picked again.
    if (!TakeFormationChangedByOther()) MarkUnitActed(unit);
}

}  // namespace

bool RunDelegatedUnits() {
    if (CheckBattleEnd()) return true;
    OfficerId unit = FindNextUnit();
    if (!IsNoOfficer(unit)) ShowBattleMessage(Format("%s方的戰術"_big5, GetCampName(GetUnitCamp(unit))), 1);
    for (; !IsNoOfficer(unit); unit = FindNextUnit()) {
        ThinkInView(unit);
        RunAiUnitAction(unit);
        // The unit may have retreated during its own action.
        if (IsUnitOnMap(unit)) CheckCaptures(unit);
        if (CheckBattleEnd()) return true;
    }
    return false;
}

}  // namespace tessaral
