/*
 * Resolves one attempt to talk an enemy officer into defecting. PersuadeOfficer picks the
 * speeches, takes the answer from PersuasionResult, which changes nothing, and then carries it out
 * through ApplyRefusal or MakeOfficerDefect. Three of the four outcomes are defections: a revealed
 * agent, a kept pledge and an officer won over. The answer comes from seeded rolls, so it can be
 * asked for ahead of the attempt, while the size of a loyalty loss is drawn afresh.
 */
#include "battle/rules/persuasion.h"

#include <algorithm>

#include "battle/presenter/presenter.h"
#include "battle/rules/captures.h"
#include "battle/rules/rolls.h"
#include "battle/state/sides.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/script/format_message.h"
#include "framework/base/random.h"
#include "messages/battle/withdrawal.h"

namespace tessaral {
namespace {

constexpr int kUnshakableLoyalty = 90;
constexpr int kFirmLoyalty = 80;
constexpr int kMaxHonour = 15;
constexpr int kPersuasionExperience = 200;

/// Each line names the speaker, the listener, the speaker's ruler and the listener's.
struct Dialogue {
    Message<4> appeal;
    Message<4> consent;
    Message<4> refusal;
};

// The agent is tested before the pledge, in the same order as in PersuasionResult, so the speeches
// fit the way the answer is reached.
Dialogue ChooseDialogue(OfficerId persuader, OfficerId target) {
    const ForceId force = GetOfficerForce(persuader);
    if (IsPlantedAgentOf(target, force)) return {msg::kSignalsAgent, msg::kAgentAnswers, msg::kRefusesToDefect};
    if (IsOfficerPledgedTo(target, force)) return {msg::kRecallsPledge, msg::kKeepsPledge, msg::kBreaksPledge};
    return {msg::kUrgesDefection, msg::kAgreesToDefect, msg::kRefusesToDefect};
}

// The rulers are looked up at the moment of speaking, so both speeches must come before the target
// changes force.
void Address(OfficerId speaker, OfficerId listener, Message<4> line) {
    OfficerSays(speaker, FormatMessage(line, speaker, listener, GetOfficerRuler(speaker), GetOfficerRuler(listener)));
}

/// A broken pledge is void; any other refusal may still sow doubt.
void ApplyRefusal(OfficerId persuader, OfficerId target) {
    // The pledge, the force that holds it and its months are cleared together. Marking him as
    // tried makes PersuasionChance return 0 from now on; the ordinary refusal below sets no such
    // mark.
    if (IsOfficerPledgedTo(target, GetOfficerForce(persuader))) {
        ClearOfficerPledged(target);
        SetOfficerHoldingForce(target, kNoForce);
        SetOfficerHoldMonths(target, 0);
        SetPersuasionTried(target);
        return;
    }
    const int loyalty = GetOfficerLoyalty(target);
    // Firm loyalty is never shaken. Otherwise the chance is 15 less his honour: honour 5 gives 10
    // percent, honour 15 none.
    if (loyalty >= kFirmLoyalty || !SeededChance(kMaxHonour - GetOfficerHonour(target), persuader, target)) return;
    // With ambition 7 the draw is 0 to 6, so loyalty falls by 1 to 4. The cap keeps it from going
    // below zero.
    const int fall = std::min(loyalty, RandomBelow(GetOfficerAmbition(target)) / 2 + 1);
    SubOfficerLoyalty(target, fall);
    ShowBattleMessage(FormatMessage(msg::kLoyaltyShaken, target, fall));
}

Message<2> ResultLine(PersuasionOutcome outcome) {
    switch (outcome) {
        case PersuasionOutcome::kAgentRevealed: return msg::kAgentReturned;
        case PersuasionOutcome::kPledgeKept: return msg::kPledgeHonoured;
        case PersuasionOutcome::kWonOver: return msg::kOfficerWonOver;
        case PersuasionOutcome::kRefused: break;
    }
    return msg::kPersuasionFailed;
}

}  // namespace

OfficerList ListPersuadableUnits(OfficerId persuader) {
    return ListUnitsOnMap(persuader, Relation::kEnemies,
                          [](OfficerId enemy) { return IsUnitOfMainSide(enemy) && !IsOfficerRuler(enemy); });
}

int PersuasionChance(OfficerId persuader, OfficerId target) {
    const OfficerId lord = GetOfficerRuler(target);
    const int loyalty = GetOfficerLoyalty(target);
    // Any one of these rules him out entirely, whatever the persuader's abilities.
    if (target == lord || loyalty >= kUnshakableLoyalty || WasPersuasionTried(target) || IsSpecialPerson(target) ||
        AreOfficersSameClan(target, lord)) {
        return 0;
    }
    // Charm counts twice as much as politics: charm 90 and politics 60 give 80. Against loyalty
    // 60, honour 5 and ambition 10, faith is 55, which leaves 25 percent before affinity.
    const int appeal = (2 * GetOfficerCharm(persuader) + GetOfficerPolitics(persuader)) / 3;
    const int faith = std::max(loyalty + 3 * GetOfficerHonour(target) - 2 * GetOfficerAmbition(target), 0);
    // Affinity is zero at half of kCompatibilityCircle. A lord further away than that makes it
    // negative, which raises the chance.
    const int affinity = (kCompatibilityCircle / 2 - GetCompatibilityDistance(target, lord)) / 3;
    return std::max(appeal - faith - affinity, 0);
}

PersuasionOutcome PersuasionResult(OfficerId persuader, OfficerId target) {
    const ForceId force = GetOfficerForce(persuader);
    // This comes first, so that not even a pledge or an agent's role can make a ruler defect.
    if (IsOfficerRuler(target)) return PersuasionOutcome::kRefused;
    if (IsPlantedAgentOf(target, force)) return PersuasionOutcome::kAgentRevealed;
    // Honour 10 keeps the pledge in 85 cases out of 100, and honour 15 in all of them.
    if (IsOfficerPledgedTo(target, force) && SeededChance(55 + 3 * GetOfficerHonour(target), persuader, target)) {
        return PersuasionOutcome::kPledgeKept;
    }
    // A pledge or an agent's role for another force also blocks him here. One who has just broken
    // his pledge to the persuader's force ends here too, and gets no second roll.
    const bool unbound = !IsOfficerPledged(target) && !IsPlantedAgent(target);
    return unbound && SeededChance(PersuasionChance(persuader, target), persuader, target)
               ? PersuasionOutcome::kWonOver
               : PersuasionOutcome::kRefused;
}

std::string FormatPersuasionResult(OfficerId persuader, OfficerId target, PersuasionOutcome outcome) {
    return FormatMessage(ResultLine(outcome), target, GetOfficerRuler(persuader));
}

void PersuadeOfficer(OfficerId persuader, OfficerId target) {
    // Chosen before anything changes, because ApplyRefusal can clear the pledge on which the
    // choice depends.
    const Dialogue dialogue = ChooseDialogue(persuader, target);
    Address(persuader, target, dialogue.appeal);
    const PersuasionOutcome outcome = PersuasionResult(persuader, target);
    const bool defects = outcome != PersuasionOutcome::kRefused;
    Address(target, persuader, defects ? dialogue.consent : dialogue.refusal);
    if (!defects) ApplyRefusal(persuader, target);
    ShowBattleMessage(FormatPersuasionResult(persuader, target, outcome));
    MarkUnitActed(persuader);
    if (defects) MakeOfficerDefect(persuader, target);
}

void MakeOfficerDefect(OfficerId persuader, OfficerId target) {
    // Taken before JoinForce, which can lower his soldiers. With 800 fighting of 1000, a drop to
    // 900 leaves 100 wounded, and a drop to 700 leaves none.
    const int fighting = GetUnitFightingSoldiers(target);
    // He must leave the old side's list while his unit still names that side; SetUnitSide comes
    // only after both lists are changed.
    RemoveFromSideUnits(GetUnitSide(target), target);
    AddToSideUnits(GetUnitSide(persuader), target);
    JoinForce(target, GetOfficerForce(persuader), GetOfficerCity(persuader), JoinKind::kBattleDefector);
    SetUnitSide(target, GetUnitSide(persuader));
    MarkUnitActed(target);
    SetPersuasionTried(target);
    // He has lost his rank and with it perhaps some soldiers; the wounded are the first to go.
    SetUnitWounded(target, std::max(GetOfficerSoldiers(target) - fighting, 0));
    RedrawUnitCell(target);
    // The defector takes over the persuader's setting, so both units are led in the same way.
    if (IsUnitDelegated(persuader)) {
        SetUnitDelegated(target);
    } else {
        ClearUnitDelegated(target);
    }
    AddOfficerExperience(persuader, kPersuasionExperience);
    RedrawTroopCounts();
    // Checked last, when he already stands on his new side.
    CheckCaptures(target);
}

}  // namespace tessaral
