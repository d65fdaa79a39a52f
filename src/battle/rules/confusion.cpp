/*
 * Puts units into confusion and brings them out again, keeping their state, move points and
 * picture on the map in step.
 */
#include "battle/rules/confusion.h"

#include <array>

#include "battle/presenter/presenter.h"
#include "battle/rules/abilities.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

void Confuse(std::span<const OfficerId> units, int pause) {
    BattleScreen().PlaySoundEffect(SoundEffect::kConfused);
    for (const OfficerId unit : units) {
        SetUnitConfused(unit);
        // Restoring and redrawing come after the state change, here and in LiftConfusion, so that
        // both work from the new state.
        RestoreMovePoints(unit);
        RedrawUnitCell(unit);
    }
    BattleScreen().WaitStepsOrInput(pause);
}

}  // namespace

void ConfuseUnit(OfficerId unit) {
    Confuse(std::array{unit}, 5);
    SubOfficerMorale(unit, RandomBelow(5) + 5);
}

void ConfuseUnits(std::span<const OfficerId> units) { Confuse(units, 3); }

void LiftConfusion(OfficerId unit) {
    ClearUnitConfused(unit);
    RestoreMovePoints(unit);
    RedrawUnitCell(unit);
}

}  // namespace tessaral
