/*
 * Plays a duel from start to finish as a state machine: a phase is played by one function, which
 * returns the next phase and, where needed, the fighter it concerns. The phases share one
 * DuelStage, which joins the fighters' state, the display and the pace of the animation.
 * Introductions come before the machine starts, and stamina is stored after it stops. An unseen
 * duel takes the same path with a display that does nothing, so its outcome is still rolled blow
 * by blow.
 */
#include "battle/duel/duel.h"

#include <algorithm>
#include <utility>

#include "battle/duel/bouts.h"
#include "battle/duel/fighters.h"
#include "battle/duel/flight.h"
#include "battle/state/battle_state.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "core/rules/battle_skills.h"
#include "core/world/cast.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"
#include "framework/base/run_state.h"
#include "messages/battle/duel.h"

namespace tessaral {
namespace {

using namespace duel_script;

// Both distances bound the dagger throw, ends included; the approach also ends at the shorter one.
constexpr int kStrikingDistance = 64;
constexpr int kThrowingDistance = 120;
constexpr int kTenthsOfSuspense = 15;
constexpr int kStepsOfRest = 10;

RunState<DuelDisplay*> installed_display{nullptr};

DuelDisplay& DisplayFor(DuelMode mode) {
    // Static because a reference to it is returned. Its base-class calls are empty, so the duel's
    // code need not ask whether anyone is watching.
    static DuelDisplay silent;
    // Only a battle can be quick: the flag stays set long after one, when a tournament may come.
    const bool unseen = mode == DuelMode::kBattle && IsQuickBattle();
    return unseen || *installed_display == nullptr ? silent : **installed_display;
}

void RideIn(DuelStage& stage, DuelFighter& fighter) {
    stage.PlayPoseSequence(fighter, pace::kSlower, kIntroPoses);
    stage.display.WaitSteps(kStepsOfRest);
    const DuelScript walk = kSlowWalk;
    // The last pose is kept back and shown without a pace, so that the caller chooses the wait
    // after it. The walk must have at least one pose.
    stage.PlayPoseSequence(fighter, pace::kStealthy, walk.first(walk.size() - 1));
    StepDuelScript(stage.display, fighter, walk.back());
}

void CallOut(DuelStage& stage, const DuelFighter& fighter, DuelLine line) {
    stage.display.PlaySoundEffect(SoundEffect::kChallenge);
    stage.Speak(fighter, line, LinePause::kLong);
}

void Introduce(DuelStage& stage) {
    DuelState& duel = stage.duel;
    stage.display.WaitStepsOrInput(kTenthsOfSuspense);
    RideIn(stage, duel.first);
    stage.display.WaitSteps(kStepsOfRest);
    stage.PlayPoseSequence(duel.first, pace::kBouts, kTalkGestures);
    CallOut(stage, duel.first, msg::kDuelCallsOut);

    RideIn(stage, duel.second);
    stage.display.WaitSteps(pace::kStealthy);
    StepDuelScript(stage.display, duel.second, {DuelPose::kGuard});
    stage.display.WaitSteps(kStepsOfRest);
    CallOut(stage, duel.second, msg::kDuelAnswers);
}

// Tells whether the second fighter throws a dagger now. Very low valour makes it certain within
// range; otherwise neither skill means no throw, one skill 20 percent and both 50. The portrait
// test comes before valour, so that man does not throw even as a coward.
bool CanAmbush(const DuelStage& stage) {
    constexpr int kCowardValour = 1;
    constexpr int kChanceBySkills[] = {0, 20, 50};
    const OfficerId officer = stage.duel.second.officer;
    if (stage.Distance() < kStrikingDistance || stage.Distance() > kThrowingDistance) return false;
    if (GetOfficerPortrait(officer) == cast::kZhaoYun) return false;
    if (GetOfficerValour(officer) <= kCowardValour) return true;
    const int skills = (OfficerHasBattleSkill(officer, Skill::kRouse) ? 1 : 0) +
                       (OfficerHasBattleSkill(officer, Skill::kPeerless) ? 1 : 0);
    return ChancePercent(kChanceBySkills[skills]);
}

void Ambush(DuelStage& stage) {
    constexpr int kFullDamage = 50;
    constexpr int kDislikePerShock = 15;
    constexpr int kShakenByHit = 10;
    constexpr int kShakenByMiss = 5;
    DuelFighter& thrower = stage.duel.second;
    DuelFighter& target = stage.duel.first;
    // The slow pace is for this scene only; the last line of the function gives the riders their
    // old pace back.
    const int riding_pace = std::exchange(stage.step_delay, pace::kStealthy);
    stage.Speak(thrower, msg::kDuelThrowsDagger, LinePause::kLong);
    stage.PlayScriptsFor(thrower, kAmbushWindUp, kIdle);
    stage.display.ThrowAcross(thrower, target, Missile::kDagger);

    // The chance is used twice: it decides the hit and scales the damage. A chance of 60 means 30
    // damage out of 50.
    const int chance = RatioPercent(thrower.strength, target.guard);
    const bool hits = ChancePercent(chance);
    stage.PlayScriptsFor(target, hits ? kAmbushHit : kAmbushMiss, kIdle);
    // Even a miss shakes him, and more so the less the two get on: a distance of 75 adds 5 to the
    // 10 of a hit. These 15 alone are enough for a desperate blow in the bouts.
    target.shaken += GetCompatibilityDistance(thrower.officer, target.officer) / kDislikePerShock +
                     (hits ? kShakenByHit : kShakenByMiss);
    if (hits) {
        const int damage = PercentOf(kFullDamage, chance);
        stage.ApplyDuelDamage(0, damage);
        // The damage serves as the percentage for a wound, so 30 damage injures in 30 cases of
        // 100.
        if (ChancePercent(damage)) stage.InjureFighter(1, target);
    }
    stage.Speak(target, hits ? msg::kDuelHitByDagger : msg::kDuelDodgesDagger, LinePause::kLong);
    stage.step_delay = riding_pace;
}

DuelTurn Approach(DuelStage& stage) {
    for (int pass = 1;; ++pass) {
        stage.PlayForBoth(kApproachWalk);
        // Asked before the distance is tested, so a dagger can still fly at exactly 64, when the
        // approach is about to end.
        if (stage.duel.mode == DuelMode::kBattle && CanAmbush(stage)) Ambush(stage);
        if (stage.Distance() <= kStrikingDistance) return {DuelPhase::kBouts};
        // The riders gather speed: every second pass takes one step off the delay, which does not
        // go below 1.
        if (pass % 2 == 0 && stage.step_delay > 1) --stage.step_delay;
    }
}

/// They ride past each other and rein in; only then does the loser fall.
DuelTurn ShowOpeningWin(DuelStage& stage, DuelFighter& winner) {
    constexpr int kStepsOfStillness = 100;
    // The changes add up: a delay of 3 becomes 3, 4, 5 and 5 over the four passes. The starting
    // delay is the one the approach ended with, as an opening win returns before the bouts set
    // their own.
    for (const int slowing : {0, 1, 1, 0}) {
        stage.step_delay += slowing;
        stage.PlayForBoth(kApproachWalk);
    }
    stage.display.WaitSteps(kStepsOfStillness);
    stage.step_delay = pace::kSolemn;
    // The winner's script comes first and his opponent's second, so the winner stands still while
    // the other falls.
    stage.PlayScriptsFor(winner, kLongPause, kOpeningFall);
    stage.MaybeSayLossLine(kLamentWhenStruckDown, stage.duel.OpponentOf(winner));
    return {DuelPhase::kDecision, &winner};
}

bool AreKin(OfficerId a, OfficerId b) {
    return AreOfficersSameClan(a, b) || AreOfficersRelated(a, b) || HaveSameRelative(a, b);
}

DuelTurn ShowDecision(DuelStage& stage, DuelFighter& winner) {
    DuelFighter& loser = stage.duel.OpponentOf(winner);
    stage.DrainVigour(loser);
    stage.display.WaitStepsOrInput(kTenthsOfSuspense);
    // A winner does not pose or cheer over a relative, though he still speaks his line.
    if (!AreKin(winner.officer, loser.officer)) {
        stage.step_delay = pace::kSolemn;
        stage.PlayScriptsFor(winner, kVictoryPose, kIdle);
        stage.PlayScriptsFor(winner, kVictoryCheer, kIdle, 2);
    }
    stage.Speak(winner, stage.duel.mode == DuelMode::kBattle ? msg::kDuelWon : msg::kMatchWon, LinePause::kLong);
    return {DuelPhase::kOver, &winner};
}

DuelTurn ShowDraw(DuelStage& stage) {
    stage.Speak(stage.duel.first, msg::kDuelOffersDraw, LinePause::kLong);
    stage.Speak(stage.duel.second, msg::kDuelAcceptsDraw, LinePause::kLong);
    return {DuelPhase::kOver};
}

/// Gives the winner, or null.
const DuelFighter* RunDuelStateMachine(DuelStage& stage) {
    // Decision, opening win and flight use turn.fighter without a test, so whoever returns one of
    // these phases must name a fighter. A draw ends with none.
    for (DuelTurn turn;;) {
        switch (turn.phase) {
            case DuelPhase::kApproach: turn = Approach(stage); break;
            case DuelPhase::kBouts: turn = RunDuelBouts(stage); break;
            case DuelPhase::kDraw: turn = ShowDraw(stage); break;
            case DuelPhase::kDecision: turn = ShowDecision(stage, *turn.fighter); break;
            case DuelPhase::kOpeningWin: turn = ShowOpeningWin(stage, *turn.fighter); break;
            case DuelPhase::kFlight: turn = RunDuelFlight(stage, *turn.fighter); break;
            case DuelPhase::kOver: return turn.fighter;
        }
    }
}

}  // namespace

void SetDuelDisplay(DuelDisplay* display) { *installed_display = display; }

DuelResult PlayDuel(DuelMode mode, OfficerId first, OfficerId second) {
    DuelState duel = PrepareDuelFighters(mode, first, second);
    DuelStage stage(duel, DisplayFor(mode));
    stage.display.SetUpDuelScreen(duel);
    Introduce(stage);
    // The winner points into `duel`, so it is valid only while this function runs; the result
    // therefore carries officer ids.
    const DuelFighter* winner = RunDuelStateMachine(stage);
    if (mode == DuelMode::kBattle) {
        // After a relief duel.second is the newcomer, and TakeOver has already stored the stamina
        // of the man he replaced. Those who fought to the end keep at least 1, even the loser. A
        // tournament leaves stamina alone.
        for (const DuelFighter* fighter : {&duel.first, &duel.second}) {
            SetUnitStamina(fighter->officer, std::max(StaminaLeft(*fighter), 1));
        }
    }
    // Must come while `duel` still exists, since the display may hold a reference to it from
    // SetUpDuelScreen on.
    stage.display.RestoreAfterDuel();
    if (winner == nullptr) return {};
    return {winner->officer, duel.OpponentOf(*winner).officer};
}

}  // namespace tessaral
