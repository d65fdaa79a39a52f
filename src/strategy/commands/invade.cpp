/*
 * Lets the player plan an invasion in a dialog of three fields, the target city, the officers and
 * the provisions, all kept in one ArmyRecord. The battle city is state shared with the rules
 * outside the record: it affects how far officers can march, so it has to match the target before
 * candidates are listed. A confirmed plan is executed, and an abandoned one clears the battle
 * city.
 */
#include "strategy/commands/invade.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/invasion.h"
#include "core/records/turn.h"
#include "core/rules/force_life.h"
#include "core/rules/strength.h"
#include "core/rules/territory.h"
#include "messages/commands/invasion.h"
#include "messages/commands/shared.h"
#include "strategy/commands/army_panel.h"
#include "strategy/commands/invasion_screen.h"
#include "strategy/rules/advice.h"
#include "strategy/rules/armies.h"
#include "strategy/rules/reach.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/number_pad.h"
#include "ui/tables/city_selection.h"

namespace tessaral {
namespace {

// Candidates come from the force's own cities near the target.
OfficerList ListInvaders(ForceId force, CityId target, ArmyFilter filter) {
    return ListArmyCandidates(filter, target, ListOwnCitiesNearCity(force, target));
}

CityId ChooseInvasionTarget(ForceId force, TableFlag flags) {
    const CityList targets = ListCitiesBorderingForce(force);
    if (targets.empty()) {
        ShowMessageNumber(msg::kNoCityToInvade);
        return kNoCity;
    }
    // A target that no fresh officer can reach is turned down and the table comes up again, until
    // a city fits or the player cancels.
    for (;;) {
        const CityId target =
            SelectCityFromTable(targets, {.title = FormatMessage(msg::kChooseInvasionTarget), .flags = flags});
        if (IsNoCity(target)) return kNoCity;
        // A map in an officer's hands shortens his march only to the battle city.
        SetBattleCity(target);
        if (!ListInvaders(force, target, ArmyFilter::kFresh).empty()) return target;
        ShowMessageNumber(msg::kNoOfficerFit);
    }
}

FieldInput ChooseArmyOfficers(ArmyRecord& army, TableFlag flags) {
    // Needed again, because ChooseInvasionTarget sets the battle city for each city tried. If the
    // player tried a second city in vain and then cancelled, that one would still be set.
    SetBattleCity(army.city);
    // Tired officers are listed here too, although the target was accepted on the strength of
    // fresh ones.
    const OfficerList candidates = ListInvaders(army.force, army.city, ArmyFilter::kFresh | ArmyFilter::kMarkTired);
    return EnterArmyOfficers(army, candidates, kMaxArmyOfficers, FormatMessage(msg::kChooseInvaders), flags);
}

std::optional<int> ChooseArmyProvisions(const ArmyRecord& army) {
    const int need = ArmyProvisionNeed(army);
    const int most = std::min(kMaxArmyProvisions, GetForceProvisions(army.force));
    return AskNumber({.maximum = most,
                      .initial = std::min(need, most),
                      .title = Format("帶多少軍糧？\n（３０天需要%u）"_big5, need)});
}

ConditionsPanel DescribeInvasion(const ArmyRecord& army) {
    SetBattleCity(army.city);
    // Sets the soldiers of the chosen officers against an estimate of the defenders, renewed with
    // each description.
    SetInvasionFigures(SumOfficerSoldiers(army.officers), EstimateDefenceSoldiers(army.city));
    ArmyPanelLayout layout;
    layout.AddField(GetCityName(army.city));
    layout.AddOfficers(army.officers);
    layout.AddField(std::to_string(army.provisions));
    ConditionsPanel panel = layout.Finish();
    panel.speaker = GetUsableAdvisor(army.force);
    panel.comment = FormatAdviserComment(msg::kInvasionAdvice, army.city, panel.speaker, GetForceRuler(army.force));
    return panel;
}

}  // namespace

void CommandInvade() {
    ArmyRecord army{.force = CurrentForce(), .side = ArmySide::kAttacker};
    if (!CheckCommandsLeft(army.force)) return;

    CommandDialog dialog;
    dialog.AddField("進攻城市"_big5, [&] {
        return Enter(army.city, ChooseInvasionTarget(army.force, dialog.TableFlags()), FieldInput::kLeadsOn);
    });
    dialog.AddField(kArmyOfficersLabel, [&] { return ChooseArmyOfficers(army, dialog.TableFlags()); });
    dialog.AddField("  軍糧  "_big5, [&] { return Enter(army.provisions, ChooseArmyProvisions(army)); });
    dialog.RevertOnCancel(army);
    if (dialog.Run([&] { return DescribeInvasion(army); })) {
        ExecuteInvasion(army);
    } else {
        // ExecuteInvasion, in contrast, runs with the battle city still set.
        SetBattleCity(kNoCity);
    }
}

}  // namespace tessaral
