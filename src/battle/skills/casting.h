// The steps that the skills' dialogs have in common.
#pragma once

#include "core/records/ids.h"
#include "core/script/message.h"

namespace tessaral {

/// Tells the player when the list is empty.
bool RequireTargets(const OfficerList& targets);

bool ConfirmSkill(Message<> question);

/// Has the player pick one of the targets, and uses the skill on him. False when he cancels.
bool UseOnChosenTarget(OfficerId caster, const OfficerList& targets, Message<1> prompt,
                       void (*effect)(OfficerId caster, OfficerId target));

/// Asks the question, and uses the skill on all the targets. False when the player declines.
bool UseOnAllTargets(OfficerId caster, const OfficerList& targets, Message<> question,
                     void (*effect)(OfficerId caster, const OfficerList& targets));

/// The same for a skill without targets.
bool UseAfterQuestion(OfficerId caster, Message<> question, void (*effect)(OfficerId caster));

void ReportSkillFailed();

}  // namespace tessaral
