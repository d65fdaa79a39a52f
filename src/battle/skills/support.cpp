/*
 * Carries out five skills that help units of the caster's own camp by lifting confusion, raising
 * morale, clearing wounds or giving back a turn. A Can function decides whether the skill may be
 * offered, a Use function hands the question and the effect to the casting helpers, and the effect
 * function changes the units and pays the caster's experience. The effect functions take their
 * target list as given and do not repeat the Can tests, so a caller that skips the Use step must
 * bring a suitable list.
 */
#include "battle/skills/support.h"

#include "battle/presenter/presenter.h"
#include "battle/rules/abilities.h"
#include "battle/rules/confusion.h"
#include "battle/rules/rolls.h"
#include "battle/skills/casting.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "core/script/format_message.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"
#include "framework/text/format.h"
#include "messages/battle/field.h"
#include "messages/battle/skills.h"

namespace tessaral {
namespace {

constexpr int kRestoreOrderExperience = 100;  // for each unit
constexpr int kHermitCureStamina = 50;
constexpr int kHermitCureMorale = 10;
constexpr int kHermitCureExperience = 100;  // for each unit that needed it
constexpr int kInspireStamina = 25;
constexpr int kInspireMorale = 15;
constexpr int kInspireExperience = 75;  // for each unit, and once more
constexpr int kEncourageStamina = 60;
constexpr int kEncourageMorale = 20;
constexpr int kEncourageExperience = 200;
constexpr int kHealStamina = 35;
constexpr int kHealExperience = 150;

// The comparison is strict, so a unit already at the maximum is left out of both morale skills.
bool LacksMorale(OfficerId unit) { return GetOfficerMorale(unit) < kMaxMorale; }

// Does not test whether the target is confused. RestoreOrder relies on the filter of its target
// list for that, and InspireUnits tests it before calling.
void RestoreUnitOrder(OfficerId caster, OfficerId target) {
    LiftConfusion(target);
    OfficerSays(target, FormatMessage(msg::kThanksForOrder, target, caster));
    ShowBattleMessage(FormatMessage(msg::kConfusionEnded, target));
}

// Shared by Inspire and Encourage, which differ here only in the morale they pass. Stamina and
// experience are left to the caller.
void InspireUnits(OfficerId caster, const OfficerList& targets, int morale) {
    BattleScreen().PlayUnitAnimation(UnitAnimation::kRally, caster);
    BattleScreen().PlayGroupEffect(GroupEffect::kMorale, targets);
    for (const OfficerId target : targets) {
        AddOfficerMorale(target, morale);
        ShowBattleMessage(FormatMessage(msg::kUnitMoraleRose, target));
        // The chance is a third of the caster's intelligence, rounded down: 90 gives 30 percent,
        // 89 gives 29. Steady units are sorted out first, so the roll is made only for confused
        // ones.
        if (IsUnitConfused(target) && ChancePercent(GetOfficerIntelligence(caster) / 3))
            RestoreUnitOrder(caster, target);
    }
}

/// True when the unit gained more than morale.
bool CureUnit(OfficerId caster, OfficerId target) {
    // Morale rises for each target but does not count towards the result, so a healthy, steady
    // unit that has not acted yet returns false.
    AddOfficerMorale(target, kHermitCureMorale);
    // Read before the wounds are cleared on the next line; afterwards the count would be zero and
    // the healing would go unnoticed.
    bool cured = GetUnitWounded(target) > 0;
    SetUnitWounded(target, 0);
    if (IsUnitConfused(target) && RollHermitCureOfConfusion(caster, target)) {
        LiftConfusion(target);
        OfficerSays(target, "從混亂中恢復了。"_big5);
        cured = true;
    }
    // The unit needs both its move points and a cleared flag to be of use again this turn.
    if (HasUnitActed(target) && RollHermitCureSecondAction(caster, target)) {
        RestoreMovePoints(target);
        ClearUnitActed(target);
        OfficerSays(target, FormatMessage(msg::kReadyAgain));
        cured = true;
    }
    return cured;
}

}  // namespace

// Restore order

bool CanUseRestoreOrder(OfficerId caster) {
    // There is no stamina test, because this skill costs none; one confused friend beside the
    // caster is enough.
    return OfficerHasBattleSkill(caster, Skill::kRestoreOrder) && !ListRestoreOrderTargets(caster).empty();
}

bool UseRestoreOrder(OfficerId caster) {
    return UseOnAllTargets(caster, ListRestoreOrderTargets(caster), msg::kRestoreOrderQuestion, RestoreOrder);
}

OfficerList ListRestoreOrderTargets(OfficerId caster) {
    // The filter is what allows RestoreOrder to treat each unit in the list as confused.
    return ListAdjacentUnits(caster, Relation::kFriends, IsUnitConfused);
}

void RestoreOrder(OfficerId caster, const OfficerList& targets) {
    OfficerSays(caster, FormatMessage(msg::kRestoresOrder));
    BattleScreen().PlayGroupEffect(GroupEffect::kMorale, targets);
    for (const OfficerId target : targets) {
        RestoreUnitOrder(caster, target);
        // Paid inside the loop, so three units put in order bring 300.
        AddOfficerExperience(caster, kRestoreOrderExperience);
    }
}

// Hermit cure

bool CanUseHermitCure(OfficerId caster) { return HasSkillAndStamina(caster, Skill::kHermitCure, kHermitCureStamina); }

bool UseHermitCure(OfficerId caster) {
    return UseAfterQuestion(caster, msg::kHermitCureQuestion, [](OfficerId hermit) {
        BattleScreen().PlayMapFigure(MapFigure::kPentagram, GetUnitPosition(hermit));
        // The list has no filter: friends who need no healing are included too, and gain the
        // morale. It is drawn up only once the question has been answered.
        HermitCure(hermit, ListUnitsOnMap(hermit, Relation::kFriends));
        BattleScreen().RedrawBattleMap();
    });
}

// Stamina is paid once, however many units are on the map. Experience depends on what CureUnit
// reports: with five targets of whom two needed the cure, the caster gains 200.
void HermitCure(OfficerId caster, const OfficerList& targets) {
    OfficerSays(caster, FormatMessage(msg::kWorksHermitCure));
    ReduceUnitStamina(caster, kHermitCureStamina);
    BattleScreen().PlayGroupEffect(GroupEffect::kHealing, targets);
    for (const OfficerId target : targets) {
        if (CureUnit(caster, target)) AddOfficerExperience(caster, kHermitCureExperience);
    }
    // Healed soldiers fight again, so the counts on screen are renewed once after the whole loop.
    RedrawTroopCounts();
}

// Seeded with caster and target, where InspireUnits makes a plain roll for the same purpose.
// Intelligence 90 gives 30 percent.
bool RollHermitCureOfConfusion(OfficerId caster, OfficerId target) {
    return SeededChance(GetOfficerIntelligence(caster) / 3, caster, target);
}

// Far rarer than the cure of confusion: intelligence 90 gives 9 + 1 = 10 percent. The added 1
// leaves a small chance even when the division yields zero.
bool RollHermitCureSecondAction(OfficerId caster, OfficerId target) {
    return SeededChance(GetOfficerIntelligence(caster) / 10 + 1, caster, target);
}

// Inspire

bool CanUseInspire(OfficerId caster) {
    return HasSkillAndStamina(caster, Skill::kInspire, kInspireStamina) && !ListInspireTargets(caster).empty();
}

bool UseInspire(OfficerId caster) {
    return UseOnAllTargets(caster, ListInspireTargets(caster), msg::kInspireQuestion, Inspire);
}

// The caster counts as a target himself, so he can use the skill with no friend beside him as long
// as his own morale is below the maximum.
OfficerList ListInspireTargets(OfficerId caster) { return ListSelfAndAdjacentFriends(caster, LacksMorale); }

void Inspire(OfficerId caster, const OfficerList& targets) {
    OfficerSays(caster, FormatMessage(msg::kInspires));
    InspireUnits(caster, targets, kInspireMorale);
    ReduceUnitStamina(caster, kInspireStamina);
    // The extra share makes three targets worth 75 * 4 = 300. The size is unsigned, hence the cast
    // before it enters signed arithmetic.
    AddOfficerExperience(caster, kInspireExperience * static_cast<int>(targets.size() + 1));
}

// Encourage

bool CanUseEncourage(OfficerId caster) {
    return HasSkillAndStamina(caster, Skill::kEncourage, kEncourageStamina) && !ListEncourageTargets(caster).empty();
}

bool UseEncourage(OfficerId caster) {
    return UseOnAllTargets(caster, ListEncourageTargets(caster), msg::kEncourageQuestion, Encourage);
}

// Reaches friends anywhere on the map, where Inspire stops at the adjacent ones.
OfficerList ListEncourageTargets(OfficerId caster) { return ListUnitsOnMap(caster, Relation::kFriends, LacksMorale); }

void Encourage(OfficerId caster, const OfficerList& targets) {
    OfficerSays(caster, FormatMessage(msg::kEncourages, GetOfficerRuler(caster)));
    InspireUnits(caster, targets, kEncourageMorale);
    // The Can test keeps an empty list out of the normal path. A caller that passes one gets the
    // failure message, while stamina and experience are booked as usual.
    if (targets.empty()) ReportSkillFailed();
    AddOfficerExperience(caster, kEncourageExperience);
    ReduceUnitStamina(caster, kEncourageStamina);
}

// Heal

bool CanUseHeal(OfficerId caster) {
    return HasSkillAndStamina(caster, Skill::kHeal, kHealStamina) && !ListHealTargets(caster).empty();
}

bool UseHeal(OfficerId caster) {
    return UseOnAllTargets(caster, ListHealTargets(caster), msg::kHealQuestion, HealUnits);
}

OfficerList ListHealTargets(OfficerId caster) {
    // Only units with wounded soldiers qualify, the caster among them.
    return ListSelfAndAdjacentFriends(caster, [](OfficerId unit) { return GetUnitWounded(unit) > 0; });
}

void HealUnits(OfficerId caster, const OfficerList& targets) {
    OfficerSays(caster, FormatMessage(msg::kHeals));
    BattleScreen().PlayGroupEffect(GroupEffect::kHealing, targets);
    for (const OfficerId target : targets) {
        ShowBattleMessage(Format("治療了%s的部隊。"_big5, GetOfficerName(target)));
        // The wounded are already counted among the officer's soldiers, so setting their number to
        // zero is enough to make them fight again.
        SetUnitWounded(target, 0);
    }
    RedrawTroopCounts();
    ReduceUnitStamina(caster, kHealStamina);
    // One fixed amount, whether one unit was treated or several.
    AddOfficerExperience(caster, kHealExperience);
}

}  // namespace tessaral
