/*
 * Plays a flight from the first head start to its end and reports the next turn. Run rolls for the
 * pursuer's shot and, failing that, for a shot back, before anything is shown; otherwise it comes
 * to a chase. The scripts really move the fighters in the shared DuelStage, and the chase is
 * decided by where they stand after each pass, so changing a script's advance changes the odds. A
 * decision names the winner, an escape names nobody.
 */
#include "battle/duel/flight.h"

#include <cstdlib>

#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/world/cast.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"
#include "messages/battle/duel.h"

namespace tessaral {
namespace {

using namespace duel_script;

// Serves both for the pursuer's shot and for turning back, where no famous archer or rider changes
// it.
constexpr int kShotChance = 10;
/// Bows need more room than a chase.
constexpr int kPassesToBowRange = 2;
constexpr int kStepsAfterFall = 10;

// From either end of the arena.
constexpr int kEscapedWithin = 24;
// The three margins are nested: the pursuer stops following first, then the quarry can no longer
// be caught, and at last he is gone.
constexpr int kOutOfReachWithin = 40;
constexpr int kNoPursuitWithin = 104;
constexpr int kCatchDistance = 48;

bool IsPerson(const DuelFighter& fighter, PersonId person) { return GetOfficerPortrait(fighter.officer) == person; }

// Both ends count, whichever way he rides, and the margin itself is included: for 24 that is an x
// of up to 24 or from 312 on.
bool IsNearEnd(const DuelFighter& fighter, int margin) {
    return fighter.x <= margin || fighter.x >= kLastArenaX - margin;
}

class Flight {
public:
    // `fleeing` must be one of the two fighters inside `stage.duel`, not a copy, or OpponentOf
    // would find the wrong pursuer.
    Flight(DuelStage& stage, DuelFighter& fleeing)
        : stage_(stage), fleeing_(fleeing), pursuer_(stage.duel.OpponentOf(fleeing)) {}

    DuelTurn Run() {
        stage_.step_delay = pace::kRiding;
        // The rolls exclude one another in this order. Someone with a 10 percent risk of being
        // shot and a 45 percent chance to turn back does turn back in about 40 of 100 flights.
        const int head_start = RollHeadStart();
        const bool shot = ChancePercent(CaptureChance());
        const bool turns_back = !shot && ChancePercent(TurnBackChance());
        // The quarry gallops on the spot while the pursuer drops back, 20 pixels a pass behind a
        // horse of his own and 16 otherwise.
        stage_.PlayScriptsFor(fleeing_, kRunInPlace, OwnsHorse(fleeing_.officer) ? kPushBack5 : kPushBack4,
                              head_start + (shot || turns_back ? kPassesToBowRange : 0));
        stage_.Speak(pursuer_, msg::kDuelPursuit, LinePause::kShort);
        if (shot) return ShootDown();
        if (turns_back) return TurnBack();
        return Chase(OwnPace()) ? DuelTurn{DuelPhase::kDecision, &pursuer_} : Escape();
    }

private:
    // One pass if the pursuer has a horse of his own, else one to three. Powers no more than 20
    // apart add a pass.
    int RollHeadStart() const {
        constexpr int kCloseInPower = 20;
        if (OwnsHorse(pursuer_.officer)) return 1;
        return 1 + RandomBelow(2) + (std::abs(fleeing_.power - pursuer_.power) <= kCloseInPower ? 1 : 0);
    }

    // The order of the tests matters: a horse of his own protects him from every archer, and Zhao
    // Yun's 1 percent holds even against Huang Zhong.
    int CaptureChance() const {
        constexpr int kOfHuangZhong = 55;
        if (OwnsHorse(fleeing_.officer)) return 0;
        if (IsPerson(fleeing_, cast::kZhaoYun)) return 1;
        if (IsPerson(pursuer_, cast::kZhaoYun)) return 0;
        return IsPerson(pursuer_, cast::kHuangZhong) ? kOfHuangZhong : kShotChance;
    }

    int TurnBackChance() const {
        constexpr int kOfHuangZhong = 45;
        if (IsPerson(fleeing_, cast::kZhaoYun)) return 0;
        return IsPerson(fleeing_, cast::kHuangZhong) ? kOfHuangZhong : kShotChance;
    }

    // Without a lead in power the shot misses, unless Huang Zhong shoots or Zhao Yun is the
    // target. A power of 95 against 80 hits in 15 of 100 cases, for Huang Zhong in 25.
    int PartingShotChance() const {
        constexpr int kHuangZhongBonus = 10;
        if (IsPerson(pursuer_, cast::kZhaoYun)) return 1;
        const int lead = SubFloorZero(fleeing_.power, pursuer_.power);
        return IsPerson(fleeing_, cast::kHuangZhong) ? AddClamped(lead, kHuangZhongBonus, kPercent) : lead;
    }

    // The first script is for the one who flees, the second for the pursuer. The delay stays set
    // on the stage afterwards.
    void Play(int step_delay, DuelScript fleeing, DuelScript pursuer, int times = 1) {
        stage_.step_delay = step_delay;
        stage_.PlayScriptsFor(fleeing_, fleeing, pursuer, times);
    }

    // No roll is left here: CaptureChance has already settled that the arrow hits. Gallop and walk
    // both cover 24 pixels a pass, so the gap holds until he is hit.
    DuelTurn ShootDown() {
        Play(pace::kRiding, kFleeGallop, kStepWalk, 2);
        stage_.Speak(pursuer_, msg::kDuelShoots, LinePause::kShort);
        Play(pace::kSlow, kFleeGallop, kPursuerRush);
        stage_.display.ThrowAcross(pursuer_, fleeing_, Missile::kArrow);
        Play(pace::kSlower, kRushHit, kStepWalk);
        Play(pace::kTumbling, kRushFall, kIdle);
        stage_.display.WaitSteps(kStepsAfterFall);
        return {DuelPhase::kDecision, &pursuer_};
    }

    // Turning back does not yet mean hitting; that is rolled once he has turned. If he hits, the
    // one who fled wins the duel.
    DuelTurn TurnBack() {
        Play(pace::kRiding, kFleeGallop, kStepWalk, 2);
        stage_.Speak(fleeing_, msg::kDuelShootsBack, LinePause::kShort);
        Play(pace::kSlow, kTurnBackCharge, kStepWalk);
        if (!ChancePercent(PartingShotChance())) return MissPartingShot();

        stage_.display.ThrowAcross(fleeing_, pursuer_, Missile::kArrow);
        Play(pace::kSlower, kIdle, kTurnBackHit1);
        Play(pace::kTumbling, kIdle, kTurnBackHit2);
        Play(pace::kTumbling, kIdle, kTurnBackFall);
        stage_.display.WaitSteps(kStepsAfterFall);
        Play(pace::kSlower, kTurnAround, kIdle);
        stage_.display.WaitSteps(kStepsAfterFall);
        return {DuelPhase::kDecision, &fleeing_};
    }

    DuelTurn MissPartingShot() {
        stage_.SpeakWithGestures(pursuer_, msg::kDuelSeesArrow);
        stage_.display.ThrowAcross(fleeing_, pursuer_, Missile::kArrow);
        stage_.display.PlaySoundEffect(SoundEffect::kClash);
        stage_.PlayPoseSequence(pursuer_, pace::kGestures, kTurnBackPoses);
        // He rides off at the gallop he turned back at, horse of his own or not. The chase is played out, draws and
        // all, but after a shot back the duel has no winner whatever it shows.
        Chase(kFleeGallop);
        return Escape();
    }

    /// One run of the chase; false once he has got away.
    bool RunOn(DuelScript run) {
        // The pursuer's place is tested before the pass, the quarry's after it.
        Play(pace::kRiding, run, IsNearEnd(pursuer_, kNoPursuitWithin) ? kIdle : kStepWalk);
        return !IsNearEnd(fleeing_, kEscapedWithin);
    }

    /// A horse of his own carries him off faster than his feet.
    DuelScript OwnPace() const { return OwnsHorse(fleeing_.officer) ? kFleeGallop : kFleeRun; }

    /// True when the pursuer rides him down while he flees on `run`.
    bool Chase(DuelScript run) {
        // Each pass takes the quarry 20 or 24 pixels nearer his end, so the loop ends. On foot he
        // loses 4 a pass to the pursuer: at x 200 with the pursuer at 148, one pass makes it 220
        // and 172, a gap of 48, and he is caught.
        while (RunOn(run)) {
            if (stage_.Distance() > kCatchDistance || IsNearEnd(fleeing_, kOutOfReachWithin)) continue;
            Play(pace::kRiding, kCaughtFall, kCatchStrike);
            stage_.display.WaitMessageSpeed(1);
            stage_.MaybeSayLossLine(kLamentWhenRiddenDown, fleeing_);
            return true;
        }
        return false;
    }

    // The turn carries no fighter, so there is no winner to read from it.
    DuelTurn Escape() {
        stage_.Speak(fleeing_, msg::kDuelEscaped, LinePause::kShort);
        stage_.Speak(pursuer_, msg::kDuelQuarryLost, LinePause::kLong);
        return {DuelPhase::kOver};
    }

    DuelStage& stage_;
    DuelFighter& fleeing_;
    DuelFighter& pursuer_;
};

}  // namespace

// The Flight lasts for this call only; what remains are the changes to the stage and its duel.
DuelTurn RunDuelFlight(DuelStage& stage, DuelFighter& fleeing) { return Flight(stage, fleeing).Run(); }

}  // namespace tessaral
