/*
 * Builds a unit's icon menu from a table and carries out the chosen command. Each table entry
 * pairs a test that decides whether the icon appears with a function that does the work and tells
 * whether it took place. RunUnitCommand turns that answer into the unit's spent action, so a
 * command that the player calls off must return false. Several commands ask for a skill, a target
 * or a formation first, and change nothing until that is settled.
 */
#include "battle/flow/unit_commands.h"

#include "battle/presenter/highlights.h"
#include "battle/presenter/presenter.h"
#include "battle/rules/abilities.h"
#include "battle/rules/facing.h"
#include "battle/rules/movement.h"
#include "battle/rules/persuasion.h"
#include "battle/rules/uprising.h"
#include "battle/skills/casting.h"
#include "battle/skills/feats.h"
#include "battle/skills/skill_table.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "core/script/format_message.h"
#include "framework/text/big5.h"
#include "messages/battle/orders.h"
#include "messages/battle/withdrawal.h"
#include "ui/screen/help_context.h"

namespace tessaral {
namespace {

// Tests the skills anew at each call and keeps the table's order, which becomes the order of the
// icons.
std::vector<SkillEntry> ListUsableSkills(OfficerId officer) {
    std::vector<SkillEntry> usable;
    for (const SkillEntry& skill : SkillTable()) {
        if (skill.can_use(officer)) usable.push_back(skill);
    }
    return usable;
}

bool HasUsableSkill(OfficerId officer) { return !ListUsableSkills(officer).empty(); }

bool CommandUseSkill(OfficerId officer) {
    const std::vector<SkillEntry> skills = ListUsableSkills(officer);
    if (skills.empty()) {
        ShowBattleMessage(FormatMessage(msg::kNoUsableSkill));
        return false;
    }
    std::vector<BattleIcon> icons;
    for (const SkillEntry& skill : skills) icons.push_back(skill.icon);
    const std::optional<int> choice = BattleOrders().PickFromIconMenu(icons, Cancelling::kAllowed);
    // Leaving the skill menu costs nothing: false keeps the unit's action.
    if (!choice) return false;
    // Set before the skill runs, so that help asked for during its own questions is about this
    // skill.
    const HelpContextScope help(skills[*choice].help_topic);
    return skills[*choice].use(officer);
}

bool Always(OfficerId /*officer*/) { return true; }

/// Turning never counts as the unit's action.
bool CommandChangeFacing(OfficerId officer) {
    AskForFacing(officer);
    return false;
}

/// None when the player gives up.
OfficerId PickUnitToReform(const OfficerList& candidates) {
    // Ends only with a candidate or with a confirmed wish to stop; a wrong unit or a "no" leads
    // back to the map.
    for (;;) {
        const OfficerId unit = PickUnitOnMap(FormatMessage(msg::kFormationTargetPrompt));
        if (ListContains(candidates, unit)) return unit;
        if (!IsNoOfficer(unit)) {
            ShowBattleMessage("不能改變。"_big5);
        } else if (BattleDialog().AskYesNo("停止改變陣形，\n可以嗎？"_big5)) {
            return kNoOfficer;
        }
    }
}

/// The officer spends his own action on the formation of any unit of his side.
bool CommandChangeFormation(OfficerId officer) {
    const OfficerList candidates =
        ListUnitsOnMap(officer, Relation::kOwnSide, [](OfficerId unit) { return !IsUnitWithoutFormation(unit); });
    // Without candidates the player is not asked, since no pick could satisfy the loop.
    const OfficerId unit = candidates.empty() ? kNoOfficer : PickUnitToReform(candidates);
    if (IsNoOfficer(unit)) return false;
    OfficerSays(officer, FormatMessage(msg::kOrdersNewFormation, officer, unit));
    // ChooseFormation returns nothing, so the old formation is kept to tell whether the player
    // changed it. Choosing the same one again leaves the officer his action.
    const Formation before = GetOfficerFormation(unit);
    BattleDialog().ChooseFormation(unit);
    if (GetOfficerFormation(unit) == before) return false;
    // The reformed unit gets its move points reset, while the action is spent by the officer who
    // gave the order.
    ResetMovePointsAfterFormationChange(unit);
    return true;
}

// The main side is required here alone; CommandPersuade checks just the targets and relies on the
// menu for the rest.
bool CanPersuade(OfficerId officer) { return IsUnitOfMainSide(officer) && !ListPersuadableUnits(officer).empty(); }

bool CommandPersuade(OfficerId officer) {
    const OfficerList targets = ListPersuadableUnits(officer);
    if (targets.empty()) {
        ShowBattleMessage(FormatMessage(msg::kNobodyToPersuade));
        return false;
    }
    return UseOnChosenTarget(officer, targets, msg::kPersuadeWhomPrompt, PersuadeOfficer);
}

bool CommandSiegeAttack(OfficerId officer) { return UseAfterQuestion(officer, msg::kUprisingQuestion, SiegeAttack); }

// The order of the rows is the order of the icons. Rows without a last value are not free, so
// their success spends the unit's action.
constexpr UnitCommand kUnitCommands[] = {
    {BattleIcon::kSkills, 5040, HasUsableSkill, CommandUseSkill},
    {BattleIcon::kFacing, 5230, Always, CommandChangeFacing},
    {BattleIcon::kFormation, 5260, CanChangeFormation, CommandChangeFormation},
    {BattleIcon::kPersuade, 5270, CanPersuade, CommandPersuade},
    {BattleIcon::kRapidAttack, 5250, CanUseRapidAttack, UseRapidAttack, /*is_free=*/true},
    {BattleIcon::kRouse, 5280, CanUseRouse, UseRouse},
    {BattleIcon::kUprising, 5240, CanSiegeAttack, CommandSiegeAttack},
    {BattleIcon::kVolley, 5290, CanUseVolley, UseVolley},
};

}  // namespace

std::vector<UnitCommand> UnitCommandMenu(OfficerId officer) {
    std::vector<UnitCommand> commands;
    for (const UnitCommand& command : kUnitCommands) {
        if (command.is_enabled(officer)) commands.push_back(command);
    }
    return commands;
}

// Does not ask is_enabled again, so the command should come from a fresh UnitCommandMenu of the
// same officer.
void RunUnitCommand(OfficerId officer, const UnitCommand& command) {
    const HelpContextScope help(command.help_topic);
    // The command must stand first in the condition; with the operands swapped a free command
    // would never run.
    if (command.run(officer) && !command.is_free) MarkUnitActed(officer);
}

}  // namespace tessaral
