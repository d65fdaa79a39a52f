/*
 * Lists the skills of the order menu in one constant table, each row joining an icon and a help
 * topic to a test and an action. A menu can walk the rows, call `can_use` to decide what to offer,
 * and call `use` on the chosen one without knowing the skill.
 */
#include "battle/skills/skill_table.h"

#include "battle/skills/area_skills.h"
#include "battle/skills/divination.h"
#include "battle/skills/special_attacks.h"
#include "battle/skills/support.h"
#include "battle/skills/tricks.h"
#include "battle/skills/weather_skills.h"

namespace tessaral {
namespace {

// Area skills share one pair of functions that also take the skill. Making it a template argument
// leaves the lambdas without captures, which is what lets them convert to the plain function
// pointers of `SkillEntry`.
template <AreaSkill kSkill>
constexpr SkillEntry AreaEntry(BattleIcon icon, int help_topic) {
    return {icon, help_topic, [](OfficerId caster) { return CanUseAreaSkill(kSkill, caster); },
            [](OfficerId caster) { return UseAreaSkill(kSkill, caster); }};
}

// Row order is menu order, so a new skill goes above the special attacks, which must stay last.
constexpr SkillEntry kSkills[] = {
    {BattleIcon::kFireAttack, 5050, CanUseFireAttack, UseFireAttack},
    {BattleIcon::kConfusion, 5090, CanUseConfusion, UseConfusion},
    {BattleIcon::kInfighting, 5100, CanUseInfighting, UseInfighting},
    {BattleIcon::kRestoreOrder, 5080, CanUseRestoreOrder, UseRestoreOrder},
    {BattleIcon::kHermitCure, 5170, CanUseHermitCure, UseHermitCure},
    {BattleIcon::kInspire, 5110, CanUseInspire, UseInspire},
    {BattleIcon::kHeal, 5130, CanUseHeal, UseHeal},
    {BattleIcon::kPrayForRain, 5140, CanUsePrayForRain, UsePrayForRain},
    {BattleIcon::kChangeWeather, 5150, CanUseChangeWeather, UseChangeWeather},
    {BattleIcon::kExtinguish, 5070, CanUseExtinguish, UseExtinguish},
    {BattleIcon::kRockfall, 5220, CanUseRockfall, UseRockfall},
    {BattleIcon::kDivination, 5160, CanUseDivination, UseDivination},
    {BattleIcon::kAmbush, 5200, CanUseAmbush, UseAmbush},
    AreaEntry<AreaSkill::kIllusion>(BattleIcon::kIllusion, 5180),
    AreaEntry<AreaSkill::kSorcery>(BattleIcon::kSorcery, 5190),
    {BattleIcon::kEncourage, 5120, CanUseEncourage, UseEncourage},
    AreaEntry<AreaSkill::kWaterAttack>(BattleIcon::kWaterAttack, 5060),
    AreaEntry<AreaSkill::kSandfall>(BattleIcon::kSandfall, 5210),
    {BattleIcon::kSpecialAttacks, 5040, CanUseAnySpecialAttack, SpecialAttackMenu},
};

}  // namespace

std::span<const SkillEntry> SkillTable() { return kSkills; }

}  // namespace tessaral
