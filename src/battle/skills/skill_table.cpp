#include "battle/skills/skill_table.h"

#include "battle/skills/area_skills.h"
#include "battle/skills/divination.h"
#include "battle/skills/special_attacks.h"
#include "battle/skills/support.h"
#include "battle/skills/tricks.h"
#include "battle/skills/weather_skills.h"

namespace tessaral {
namespace {

template <AreaSkill kSkill>
constexpr SkillEntry AreaEntry(BattleIcon icon) {
    return {icon, [](OfficerId caster) { return CanUseAreaSkill(kSkill, caster); },
            [](OfficerId caster) { return UseAreaSkill(kSkill, caster); }};
}

constexpr SkillEntry kSkills[] = {
    {BattleIcon::kFireAttack, CanUseFireAttack, UseFireAttack},
    {BattleIcon::kConfusion, CanUseConfusion, UseConfusion},
    {BattleIcon::kInfighting, CanUseInfighting, UseInfighting},
    {BattleIcon::kRestoreOrder, CanUseRestoreOrder, UseRestoreOrder},
    {BattleIcon::kHermitCure, CanUseHermitCure, UseHermitCure},
    {BattleIcon::kInspire, CanUseInspire, UseInspire},
    {BattleIcon::kHeal, CanUseHeal, UseHeal},
    {BattleIcon::kPrayForRain, CanUsePrayForRain, UsePrayForRain},
    {BattleIcon::kChangeWeather, CanUseChangeWeather, UseChangeWeather},
    {BattleIcon::kExtinguish, CanUseExtinguish, UseExtinguish},
    {BattleIcon::kRockfall, CanUseRockfall, UseRockfall},
    {BattleIcon::kDivination, CanUseDivination, UseDivination},
    {BattleIcon::kAmbush, CanUseAmbush, UseAmbush},
    AreaEntry<AreaSkill::kIllusion>(BattleIcon::kIllusion),
    AreaEntry<AreaSkill::kSorcery>(BattleIcon::kSorcery),
    {BattleIcon::kEncourage, CanUseEncourage, UseEncourage},
    AreaEntry<AreaSkill::kWaterAttack>(BattleIcon::kWaterAttack),
    AreaEntry<AreaSkill::kSandfall>(BattleIcon::kSandfall),
    {BattleIcon::kSpecialAttacks, CanUseAnySpecialAttack, SpecialAttackMenu},
};

}  // namespace

std::span<const SkillEntry> SkillTable() { return kSkills; }

}  // namespace tessaral
