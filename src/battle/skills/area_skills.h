// Skills that strike every enemy within some cells of the caster: illusion, sorcery, water attack and sandfall.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

enum class AreaSkill { kIllusion, kSorcery, kWaterAttack, kSandfall };

bool CanUseAreaSkill(AreaSkill skill, OfficerId caster);
bool UseAreaSkill(AreaSkill skill, OfficerId caster);
OfficerList ListAreaSkillTargets(AreaSkill skill, OfficerId caster);

/// The computer's use: shows the range while the caster speaks, then casts, without a question.
void CastAreaSkillWithSpeech(AreaSkill skill, OfficerId caster, const OfficerList& targets);

int IllusionChance(OfficerId caster, OfficerId target);
int SorceryChance(OfficerId caster, OfficerId target);
int SandfallChance(OfficerId caster, OfficerId target);

/// The 2,000 to 2,999 soldiers that a hit costs; half where the target's formation is at home on that ground.
int RollAreaSkillLoss(AreaSkill skill, OfficerId target);

}  // namespace tessaral
