/*
 * Judges the objective of a player's force, pays or charges reputation for it, and lets a council
 * choose the next. UpdateRulerObjectives takes each force through three steps: check, clear,
 * choose. The check has to come first because it reads the record that the clearing wipes. Forces
 * without a player pass through with only their record cleared, since the other two steps return
 * at once for them.
 */
#include "calendar/objectives/ruler_objectives.h"

#include "calendar/objectives/council_scene.h"
#include "calendar/presenter/narration.h"
#include "core/records/city.h"
#include "core/records/items.h"
#include "core/rules/queries.h"
#include "core/rules/territory.h"
#include "core/state/preferences.h"
#include "messages/calendar/objectives.h"
#include "ui/screen/help_topics.h"

namespace tessaral {
namespace {

// The same for each kind of objective, while success earns from 25 to 50 according to the kind.
constexpr int kReputationCostOfFailure = 50;

struct Success {
    int reputation;
    ObjectiveMessage boast;
};

// An empty result stands for failure, so the caller needs no separate flag.
std::optional<Success> SuccessIf(bool met, int reputation, ObjectiveMessage boast) {
    return met ? std::optional(Success{reputation, boast}) : std::nullopt;
}

// Defence is the default here just as it is in Judge when the goal names no attribute, so verdict
// and boast agree.
ObjectiveMessage BoastOfCityValue(CityAttribute attribute) {
    switch (attribute) {
        case CityAttribute::kDevelopment: return msg::kBoastOfDevelopment;
        case CityAttribute::kFloodControl: return msg::kBoastOfFloodControl;
        case CityAttribute::kCommerce: return msg::kBoastOfCommerce;
        default: return msg::kBoastOfDefence;
    }
}

// Kinds that leave a lasting trace, such as soldiers or a city, are measured as things stand now.
// Passing events, such as a riot or a rebellion, rely on the goal's `met` flag, which has to be
// set while the year runs.
std::optional<Success> Judge(ForceId force, const ForceObjective& goal) {
    const int amount = GetObjectiveAmount(goal);
    // Worked out before the kind is known, so it is read even for goals in which the city plays no
    // part.
    const bool owns_city = GetCityOwner(goal.city) == force;
    switch (goal.kind) {
        case ObjectiveKind::kOwnCity: return SuccessIf(owns_city, 50, msg::kBoastOfCity);
        case ObjectiveKind::kSoldiers:
            return SuccessIf(GetForceTotalSoldiers(force) >= amount, 35, msg::kBoastOfSoldiers);
        case ObjectiveKind::kOfficerCount:
            return SuccessIf(CountOfficersForObjective(force) >= amount, 40, msg::kBoastOfOfficers);
        case ObjectiveKind::kRecruit:
            return SuccessIf(GetOfficerForce(GetObjectiveOfficer(goal)) == force, 25, msg::kBoastOfRecruit);
        case ObjectiveKind::kCityValue: {
            const CityAttribute attribute = goal.attribute.value_or(CityAttribute::kDefence);
            // Reaching the value is not enough if the city has been lost since.
            return SuccessIf(owns_city && GetCityAttribute(goal.city, attribute) >= amount, 30,
                             BoastOfCityValue(attribute));
        }
        case ObjectiveKind::kAlliance: return SuccessIf(!goal.closed && goal.met, 30, msg::kBoastOfAlliance);
        case ObjectiveKind::kJointDevelopment:
            // Needs both the flag and the knowledge, so a weapon learnt without `met` being set
            // does not count.
            return SuccessIf(goal.met && ForceKnowsWeapon(force, GetObjectiveWeapon(goal)), 40, msg::kBoastOfWeapon);
        case ObjectiveKind::kGoodwill:
            // Measures the other force's hostility toward this one, as the proposal did. A goal of
            // 30 is met at 30 and missed at 31.
            return SuccessIf(!goal.closed && GetForceHostility(goal.force, force) <= amount, 25, msg::kBoastOfGoodwill);
        case ObjectiveKind::kRebellion: return SuccessIf(goal.met, 35, msg::kBoastOfRebellion);
        case ObjectiveKind::kItem:
            return SuccessIf(DoesForceHoldItem(force, GetObjectiveItem(goal)), 40, msg::kBoastOfTreasure);
        case ObjectiveKind::kRiot: return SuccessIf(goal.met, 40, msg::kBoastOfRiot);
        case ObjectiveKind::kNone: break;
    }
    return std::nullopt;
}

bool AskToHoldCouncil(OfficerId advisor, OfficerId ruler) {
    Speaker speaker(advisor);
    speaker.Say(msg::kAdviserCallsCouncil, advisor, ruler);
    return Ask(msg::kAskToHoldCouncil, ruler);
}

// The old objective goes even if no council follows, so a player who declines the council has no
// objective to be judged on next time.
void RenewRulerObjective(ForceId force) {
    CheckRulerObjective(force);
    ClearObjective(GetForceObjective(force));
    ChooseRulerObjective(force);
}

}  // namespace

void UpdateRulerObjectives() {
    const HelpContextScope help(help_topic::kObjectives);
    for (ForceId force : CollectAllForces()) RenewRulerObjective(force);
}

void CheckRulerObjective(ForceId force) {
    const ForceObjective& goal = GetForceObjective(force);
    // A force without an objective is neither rewarded nor shamed.
    if (!IsPlayerForce(force) || goal.kind == ObjectiveKind::kNone) return;

    const OfficerId ruler = GetForceRuler(force);
    if (const std::optional<Success> success = Judge(force, goal)) {
        Proclaim(std::nullopt, msg::kObjectiveMet, ruler);
        AddForceReputation(force, success->reputation);
        GetEventPresenter()
            .OpenSpeechWindow(ruler, SpeechPlace::kCentre)
            ->Say(FormatObjectiveText(goal, success->boast, ruler), kSpeechUnits);
        Tell(msg::kReputationRises, ruler);
    } else {
        Proclaim(std::nullopt, msg::kObjectiveMissed, ruler);
        SubForceReputation(force, kReputationCostOfFailure);
        Speak(ruler, msg::kRulerRuesObjective, ruler);
        Tell(msg::kReputationFalls, ruler);
    }
}

// True means that the council took place, not that it settled on something.
bool ChooseRulerObjective(ForceId force) {
    if (!IsPlayerForce(force)) return false;
    std::optional<Council> council = PickAdvisors(force);
    // The ruler is asked only if advisors could be picked. Music and proposals wait for his
    // consent, so a refusal leaves nothing to undo.
    if (!council || !AskToHoldCouncil(GetForceAdvisor(force), GetForceRuler(force))) return false;

    PlayMusic(MusicPiece::kCouncil);
    GatherProposals(force, *council);
    // Without a chosen slot the record stays as it was, which after RenewRulerObjective means
    // empty.
    if (const std::optional<int> slot = RunObjectiveCouncil(force, *council)) {
        SetForceObjective(force, FindSupportedProposal(*council, *slot).objective);
    }
    PlaySeasonMusic();
    return true;
}

}  // namespace tessaral
