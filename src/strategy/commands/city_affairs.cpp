/*
 * Carries out the city affairs commands for the current force, with planting an agent and training
 * an officer written out here. Both first make sure that a command is left and that somebody can
 * be chosen, then let a CommandDialog collect the inputs, and only after its OK hand them to the
 * rules and show the result. A refusal or a cancel returns false before anything has been carried
 * out. CommandCityAffairsGroup picks the command from a table.
 */
#include "strategy/commands/city_affairs.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/records/turn.h"
#include "core/rules/force_life.h"
#include "core/rules/territory.h"
#include "messages/commands/city_affairs.h"
#include "messages/commands/shared.h"
#include "strategy/commands/command_dialog.h"
#include "strategy/commands/inspection.h"
#include "strategy/commands/refusal.h"
#include "strategy/commands/trade.h"
#include "strategy/rules/advice.h"
#include "strategy/rules/agents.h"
#include "ui/dialogs/message_box.h"
#include "ui/scenes/animation_player.h"
#include "ui/tables/city_selection.h"
#include "ui/tables/officer_selection.h"

namespace tessaral {
namespace {

// Both fields of the dialog write into this one order, so a single snapshot can restore them
// together.
struct AgentOrder {
    CityId city;
    OfficerId agent;
};

OfficerId SelectByVigour(const OfficerList& officers, Message<> title, TableFlag flags) {
    return SelectOfficer(officers, {FormatMessage(title), kOfficerTaskColumns, OfficerColumn::kVigour, flags});
}

// Asks for the city and decides whether the agent has to be asked for again. If the agent already
// chosen is also a candidate for the new city, the panel returns at once; otherwise the dialog
// leads on to the officer field. Before the panel is up both results lead there anyway.
FieldInput AskAgentCity(const CityList& targets, const CityList& bases, AgentOrder& order, TableFlag flags) {
    const CityId city = SelectCityFromTable(targets, {.title = FormatMessage(msg::kAgentCityTitle), .flags = flags});
    // The order is left untouched on a cancel, so the earlier city stays valid.
    if (IsNoCity(city)) return FieldInput::kCancelled;
    order.city = city;
    const OfficerList candidates = ListAgentCandidates(city, bases);
    const bool can_reach = std::find(candidates.begin(), candidates.end(), order.agent) != candidates.end();
    return can_reach ? FieldInput::kEntered : FieldInput::kLeadsOn;
}

ConditionsPanel DescribeAgentOrder(const AgentOrder& order) {
    const OfficerId adviser = GetUsableAdvisor(CurrentForce());
    // The key is built from the city and the agent alone, so it stays the same for the same order:
    // city 5 with officer 40 gives 45.
    const bool hopeful =
        JudgeWithAdvisor(adviser, order.city.number() + order.agent.number(), AgentPlantSucceeds(order.agent));
    return {adviser,
            FormatAdviserComment(hopeful ? msg::kAgentHopeful : msg::kAgentDoubtful, order.city, adviser, order.agent),
            {GetCityName(order.city), GetOfficerName(order.agent)}};
}

void SendAgent(const AgentOrder& order) {
    // Both are read before PlantAgent runs, so that the messages name the ruler and master the
    // agent had when the order was given.
    const OfficerId ruler = GetOfficerRuler(order.agent);
    const OfficerId master = GetForceRuler(GetOfficerHoldingForce(order.agent));
    switch (PlantAgent(order.city, order.agent)) {
        case AgentResult::kPlanted:
            PlayCommandAnimation(PickScene(Scene::kAgentPlantedAtGate, Scene::kAgentPlantedInCamp), {order.agent});
            return ShowSuccessMessage(msg::kAgentPlanted);
        case AgentResult::kRefused:
            PlayCommandAnimation(PickScene(Scene::kAgentRefusedAtGate, Scene::kAgentRefusedInCamp), {order.agent});
            return ShowMessageNumber(msg::kAgentTurnedAway);
        // An agent who goes home gets no animation, only a message that says where he went and
        // names both lords.
        case AgentResult::kWentHomeToTarget:
            return ShowMessageNumber(msg::kAgentWentHomeToTarget, order.city, order.agent, ruler, master);
        case AgentResult::kWentHomeToCapital:
            return ShowMessageNumber(msg::kAgentWentHomeToCapital, order.city, order.agent, ruler, master);
    }
}

bool CommandPlantAgent() {
    if (!CheckCommandsLeft(CurrentForce())) return false;
    const CityList bases = ListAgentBaseCities(CurrentForce());
    if (bases.empty()) return Refuse(msg::kNoAgentCandidate);
    // The targets are worked out from the bases, so the bases have to be found and tested first.
    const CityList targets = ChooseAgentTargetCities(bases);
    if (targets.empty()) return Refuse(msg::kNoAgentTarget);

    AgentOrder order;
    // Cancelling the officer table before the panel is up returns to the city instead of ending
    // the command.
    CommandDialog dialog(BackSteps::kToPreviousField);
    dialog.AddField(kTargetCityLabel, [&] { return AskAgentCity(targets, bases, order, dialog.TableFlags()); });
    dialog.AddField(kActingOfficerLabel, [&] {
        // Built at each asking, because the city may have been changed since the last time.
        const OfficerList candidates = ListAgentCandidates(order.city, bases, TiredOfficers::kMarked);
        return Enter(order.agent, SelectByVigour(candidates, msg::kAgentOfficerTitle, dialog.TableFlags()));
    });
    // A new city can lead on to the officer table. If that is cancelled, the old city comes back
    // together with its agent, and no mismatched pair is left.
    dialog.RevertOnCancel(order);
    if (!dialog.Run([&] { return DescribeAgentOrder(order); })) return false;
    SendAgent(order);
    return true;
}

ConditionsPanel DescribeTraining(OfficerId officer) {
    const OfficerId adviser = GetUsableAdvisor(CurrentForce());
    return {adviser,
            FormatAdviserComment(msg::kTrainingAdvice, kNoCity, adviser, GetOfficerRuler(officer), officer),
            {GetOfficerName(officer)}};
}

bool CommandReleaseOfficer() {
    const ForceId force = CurrentForce();
    if (!CheckCommandsLeft(force)) return false;
    if (ListTrainingCandidates(force).empty()) return Refuse(msg::kNoOfficerFit);

    OfficerId officer;
    CommandDialog dialog;
    dialog.AddField(kActingOfficerLabel, [&] {
        // The test above asks for the plain list, while the table passes TiredOfficers::kMarked. A
        // change to one call does not carry over to the other.
        const OfficerList candidates = ListTrainingCandidates(force, TiredOfficers::kMarked);
        return Enter(officer, SelectByVigour(candidates, msg::kTraineeTitle, dialog.TableFlags()));
    });
    if (!dialog.Run([&] { return DescribeTraining(officer); })) return false;

    // Has to be asked before the training starts, while the officer's state is still that of the
    // dialog. The message does not end the command: training follows in either case.
    if (IsPlantedAgent(officer)) ShowMessageNumber(msg::kAgentWentHome, officer, GetForceRuler(force));
    if (StartOfficerTraining(officer)) ShowSuccessMessage(msg::kTraineeSetOut, officer);
    // The command counts as carried out even when StartOfficerTraining returns false and no
    // success message appears.
    return true;
}

constexpr bool (*kCityAffairsItemTable[])() = {CommandPlantAgent, CommandReleaseOfficer, CommandTrade,
                                               CommandInspectCity};

}  // namespace

// The item is used directly as an index, so it has to lie in 0..3 and the table has to keep the
// order of the menu.
bool CommandCityAffairsGroup(int item) { return kCityAffairsItemTable[item](); }

}  // namespace tessaral
