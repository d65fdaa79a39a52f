/*
 * Holds the dialog steps around a skill's effect, each of which returns false before the effect
 * runs if there is no target or the player backs out, so true means that the skill was used, not
 * that it succeeded.
 */
#include "battle/skills/casting.h"

#include "battle/presenter/highlights.h"
#include "battle/presenter/presenter.h"
#include "core/script/format_message.h"
#include "framework/text/big5.h"

namespace tessaral {

bool RequireTargets(const OfficerList& targets) {
    if (targets.empty()) ShowBattleMessage("不能執行。"_big5);
    return !targets.empty();
}

bool ConfirmSkill(Message<> question) { return BattleDialog().AskYesNo(FormatMessage(question)); }

bool UseOnChosenTarget(OfficerId caster, const OfficerList& targets, Message<1> prompt,
                       void (*effect)(OfficerId, OfficerId)) {
    if (!RequireTargets(targets)) return false;
    const OfficerId target = PickHighlightedUnit(FormatMessage(prompt, caster), targets);
    if (IsNoOfficer(target)) return false;
    effect(caster, target);
    return true;
}

bool UseOnAllTargets(OfficerId caster, const OfficerList& targets, Message<> question,
                     void (*effect)(OfficerId, const OfficerList&)) {
    if (!RequireTargets(targets)) return false;
    HighlightUnits(targets);
    const bool confirmed = ConfirmSkill(question);
    // Cleared before the answer is looked at, so the highlights go after a refusal too and are
    // gone when the effect starts drawing.
    ClearHighlights();
    if (confirmed) effect(caster, targets);
    return confirmed;
}

bool UseAfterQuestion(OfficerId caster, Message<> question, void (*effect)(OfficerId)) {
    if (!ConfirmSkill(question)) return false;
    effect(caster);
    return true;
}

void ReportSkillFailed() { ShowBattleMessage("失敗了。"_big5); }

}  // namespace tessaral
