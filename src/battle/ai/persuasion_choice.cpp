/*
 * Picks at most one enemy to talk over and carries the attempt out. Candidates are sorted by
 * fighting soldiers and the first that passes the check is asked, which ends the search whatever
 * he answers. A quick battle applies the outcome directly; any other goes through the usual
 * persuasion.
 */
#include "battle/ai/persuasion_choice.h"

#include "battle/presenter/presenter.h"
#include "battle/rules/persuasion.h"
#include "battle/state/units.h"
#include "core/records/game_state.h"
#include "core/rules/ordering.h"
#include "core/rules/standing.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

/// The computer knows today's answer beforehand; only at the lowest level does it also ask in vain.
bool ShouldAiPersuade(OfficerId unit, OfficerId target) {
    const ForceId force = GetOfficerForce(unit);
    if (IsPlantedAgentOf(target, force) || IsOfficerPledgedTo(target, force)) return true;
    // The line above has let through those bound to this very force, so whoever is caught here is
    // pledged or planted elsewhere.
    if (IsOfficerPledged(target) || IsPlantedAgent(target)) return false;
    return PersuasionResult(unit, target) != PersuasionOutcome::kRefused ||
           (GetDifficulty() == kDifficultyEasy && ChancePercent(PersuasionChance(unit, target)));
}

void AiPersuade(OfficerId unit, OfficerId target) {
    if (!IsQuickBattle()) return PersuadeOfficer(unit, target);
    const PersuasionOutcome outcome = PersuasionResult(unit, target);
    // A refusal shows nothing here, yet `TryAiPersuasion` still reports the attempt as made.
    if (outcome == PersuasionOutcome::kRefused) return;
    BattleDialog().ShowTimedMessage(FormatPersuasionResult(unit, target, outcome), kBattleMessageUnits);
    MakeOfficerDefect(unit, target);
}

}  // namespace

bool TryAiPersuasion(OfficerId unit) {
    if (!IsUnitOfMainSide(unit)) return false;
    OfficerList candidates = ListPersuadableUnits(unit);
    SortOfficersByKey(candidates, GetUnitFightingSoldiers);
    for (const OfficerId target : candidates) {
        if (!ShouldAiPersuade(unit, target)) continue;
        AiPersuade(unit, target);
        return true;
    }
    return false;
}

}  // namespace tessaral
