// What the duellists do, step by step. Two scripts that are played together have the same number of steps.
// They are part of the rules: where they leave the fighters decides ambush, relief and the chase.
#pragma once

#include <optional>
#include <span>

#include "battle/art/duel_poses.h"
#include "framework/sound/sound_effects.h"

namespace tessaral {

// The fields are given in order, so a step with a sound has to spell out its advance, even if it
// is 0. A step without a pose is skipped whole by StepDuelScript: an advance or sound in it would
// have no effect.
struct DuelStep {
    /// Without one the step is a pause.
    std::optional<DuelPose> pose;
    /// Pixels toward the opponent's end of the arena.
    int advance = 0;
    // Starts before the arena is redrawn with the new pose.
    std::optional<SoundEffect> sound = std::nullopt;
};

using DuelScript = std::span<const DuelStep>;

namespace duel_script {

using enum DuelPose;

// The fighter keeps his last pose and place for the length of a step.
inline constexpr DuelStep kPause{};
inline constexpr SoundEffect kHooves = SoundEffect::kHorse;
inline constexpr SoundEffect kWhoosh = SoundEffect::kSwing;
inline constexpr SoundEffect kRattle = SoundEffect::kFlurry;
inline constexpr SoundEffect kCut = SoundEffect::kWound;
inline constexpr SoundEffect kThud = SoundEffect::kUnhorsed;

// clang-format off
inline constexpr DuelStep kIdle[] = {kPause, kPause, kPause, kPause};

// Poses for a fighter who stands still.

inline constexpr DuelStep kTalkGestures[] = {
    {kRest}, {kRising1}, {kSwingRaised}, {kPoised}, {kFlourish1, 0, kWhoosh}, {kFlourish2}, {kFlourish3}, {kFlourish1},
    {kFlourish2}, {kFlourish3}, {kFlourish1}, {kFlourish2}, {kFlourish3}, {kFlourish1}, {kFlourish2}, {kFlourish3},
    {kFlourish1}, {kFlourish2}, {kFlourish3}, {kFlourish1}, {kFlourish2}, {kRising2}, {kGuard},
};
// Ends in the middle of the flourish, without going back to guard as the talk gestures do.
// Announce sounds the war cry right after it.
inline constexpr DuelStep kSpecialStance[] = {
    {kGuard}, {kSwingRaised}, {kPoised}, {kFlourish1, 0, kWhoosh}, {kFlourish2}, {kFlourish3}, {kFlourish1},
    {kFlourish2}, {kFlourish3}, {kFlourish1}, {kFlourish2}, {kFlourish3}, {kFlourish1}, {kFlourish2}, {kFlourish3},
    {kFlourish1}, {kFlourish2}, {kFlourish3}, {kFlourish1}, {kFlourish2},
};
inline constexpr DuelStep kIntroPoses[] = {{kTurned}, {kTurning}, {kGuard}};
// The parry of an arrow shot back from the saddle. It has no advance, so the gap between the two
// is the same when the chase goes on.
inline constexpr DuelStep kTurnBackPoses[] = {{kSwingRaised}, {kPoised}, {kParryLow}, {kPoised}, {kSwingRaised}};

// Riding.

inline constexpr DuelStep kRetireSteps[] = {{kGuard}, {kRising2}, {kRising1}, {kRest}};
// 32 pixels a pass. The hooves sound on the first step only, once for every four.
inline constexpr DuelStep kApproachWalk[] = {{kGait1, 8, kHooves}, {kGait2, 8}, {kGait3, 8}, {kGait4, 8}};
// 24 pixels a pass, as much as kFleeGallop and 4 more than kFleeRun. The chase rests on this: a
// galloping quarry keeps his lead, one on foot loses it bit by bit.
inline constexpr DuelStep kStepWalk[] = {{kGait1, 6, kHooves}, {kGait2, 6}, {kGait3, 6}, {kGait4, 6}};
// 8 pixels a pass.
inline constexpr DuelStep kSlowWalk[] = {{kGait1, 2, kHooves}, {kGait2, 2}, {kGait3, 2}, {kGait4, 2}};

// Attacks.

inline constexpr DuelStep kFeintHigh[] = {{kSwingRaised}, kPause, {kSwingHalf}, kPause, {kSwing}};
// Five steps, like the other feint, the two strikes, the mighty strike and the four short
// reactions. Whichever are paired, the blow and the parry or hit fall together on the last step; a
// new one has to keep that length.
inline constexpr DuelStep kFeintLow[] = {{kThrustDrawn}, {kThrustHalf}, {kThrustDrawn}, {kThrustHalf}, {kThrust}};
inline constexpr DuelStep kStrikeA[] = {{kPoised}, {kSwingRaised}, kPause, {kSwingHalf}, {kSwing}};
inline constexpr DuelStep kStrikeB[] = {{kSwingRaised}, {kPoised}, {kThrustHalf}, {kThrustDrawn}, {kThrust}};
// Takes the poses of kCharge, but on the spot.
inline constexpr DuelStep kMightyStrike[] = {{kCharge1}, {kCharge2}, {kCharge3}, {kCharge4}, {kHeavyBlow}};
// Twenty steps that belong with kFlurryGuard. The six advances of 2 fall on the same steps as the
// six retreats there, so both shift by 12 pixels and the distance stays as it was. Change one
// table only together with the other.
inline constexpr DuelStep kFlurryStrike[] = {
    {kRising2}, {kSwingRaised}, {kPoised}, {kThrustDrawn}, {kThrustHalf}, {kFlurryDrawn}, {kFlurryHigh, 2, kRattle},
    {kFlurryLow}, {kFlurryHigh, 2}, {kFlurryLow}, {kFlurryHigh, 2}, {kFlurryLow}, {kFlurryHigh, 2, kRattle},
    {kFlurryLow}, {kFlurryHigh, 2}, {kFlurryLow}, {kFlurryHigh, 2}, {kFlurryLow}, {kFlurryDrawn}, {kThrust},
};
// Twenty-nine steps, matched one by one with kThunderGuard. Ten advances of 1 and a last one of 2
// make 12 pixels, and the other gives way by as much on the same steps.
inline constexpr DuelStep kThunderCombo[] = {
    {kSwingRaised}, {kSwingHalf}, {kSwing, 1}, {kThrustDrawn}, {kThrustHalf}, {kThrust, 1}, {kFlurryHigh},
    {kFlurryLow, 1, kRattle}, {kFlurryHigh}, {kFlurryLow, 1}, {kFlurryHigh}, {kFlurryLow, 1}, {kSwingRaised},
    {kSwingHalf}, {kSwing, 1}, {kThrustDrawn}, {kThrustHalf}, {kThrust, 1}, {kFlurryHigh}, {kFlurryLow, 1, kRattle},
    {kFlurryHigh}, {kFlurryLow, 1}, {kFlurryHigh}, {kFlurryLow, 1}, {kCharge1}, {kCharge2}, {kCharge3}, {kCharge4},
    {kHeavyBlow, 2},
};
// The pauses near the end spread two poses over the four charge steps, so that the last hit meets
// the heavy blow.
inline constexpr DuelStep kThunderGuard[] = {
    {kSwingRaised}, {kRising1}, {kHitHigh, -1}, {kSwingRaised}, {kRising1}, {kHitLow, -1}, {kReeling}, {kHitLow, -1},
    {kReeling}, {kHitLow, -1}, {kReeling}, {kHitLow, -1}, {kSwingRaised}, {kRising1}, {kHitHigh, -1}, {kSwingRaised},
    {kRising1}, {kHitLow, -1}, {kReeling}, {kHitLow, -1}, {kReeling}, {kHitLow, -1}, {kReeling}, {kHitLow, -1},
    {kSwingRaised}, kPause, {kRising1}, kPause, {kHitHigh, -2},
};
// One pose throughout: he slides forward by 32 pixels.
inline constexpr DuelStep kKnockdownAdvance[] = {{kThrust, 8}, {kThrust, 8}, {kThrust, 8}, {kThrust, 8}};

// Being attacked.

inline constexpr DuelStep kParryRecoilA[] = {{kSwingRaised}, kPause, {kPoised}, {kThrustHalf}, {kParryHigh}};
inline constexpr DuelStep kParryRecoilB[] = {{kSwingRaised}, kPause, {kPoised}, kPause, {kParryLow}};
// None of the four short reactions moves him. Ground is lost in ApplyDuelDamage, which presses him
// back as his vigour goes.
inline constexpr DuelStep kHitReactionA[] = {{kSwingRaised}, kPause, {kRising1}, kPause, {kHitHigh}};
inline constexpr DuelStep kHitReactionB[] = {{kSwingRaised}, kPause, {kRising1}, kPause, {kHitLow}};
// Opens with five pauses, because the flurry lands its first blow on the seventh step.
inline constexpr DuelStep kFlurryGuard[] = {
    {kGuard}, kPause, kPause, kPause, kPause, kPause, {kHitLow, -2}, {kReeling}, {kHitLow, -2}, {kReeling},
    {kHitLow, -2}, {kParryLow}, {kHitLow, -2}, {kReeling}, {kHitLow, -2}, {kReeling}, {kHitLow, -2}, {kReeling}, kPause,
    {kHitLow},
};

// The end of a duel.

inline constexpr DuelStep kVictoryPose[] = {{kRest}, {kRising1}, {kCheer1}, {kCheer2}};
// Ends on the second cheer and begins with the first, so it can be repeated without a break.
inline constexpr DuelStep kVictoryCheer[] = {{kCheer1}, {kCheer2}, {kCheer1}, {kCheer2}};
inline constexpr DuelStep kOpeningFall[] = {
    {kFall1}, {kFall2}, {kFall3, -4}, {kFall4}, {kFall5}, {kFall6, 0, kThud}, {kFall7}, {kFall8},
};
// The two pauses at the end hold the raised weapon.
inline constexpr DuelStep kDrawStandoff[] = {
    {kSwingRaised}, {kSwingHalf}, {kSwing}, {kPoised}, {kSwingRaised}, kPause, kPause,
};
// Nine steps to go with kFinalBlow: the cut sounds on the fourth, just as he is thrown back 4
// pixels. The reeling at the start, which kOpeningFall lacks, puts the two in time.
inline constexpr DuelStep kFinalFall[] = {
    {kReeling}, {kFall1}, {kFall2}, {kFall3, -4}, {kFall4}, {kFall5}, {kFall6, 0, kThud}, {kFall7}, {kFall8},
};
// The pause at the end fills it up to the nine steps of kFinalFall.
inline constexpr DuelStep kFinalBlow[] = {
    {kSwingRaised}, {kSwingHalf}, {kSwing}, {kPoised, 0, kCut}, {kSwingRaised}, {kGuard}, {kRising2}, {kRest}, kPause,
};

// Charging, turning and fleeing.

inline constexpr DuelStep kLongPause[] = {kPause, kPause, kPause, kPause, kPause, kPause, kPause, kPause};
// 28 pixels a pass, without hooves.
inline constexpr DuelStep kCharge[] = {{kCharge1, 7}, {kCharge2, 7}, {kCharge3, 7}, {kCharge4, 7}};
// The opening pause brings the three poses up to four steps, the length of a walk or of kIdle.
inline constexpr DuelStep kTurnAway[] = {kPause, {kRising1}, {kTurning}, {kTurned}};
inline constexpr DuelStep kTurnAround[] = {{kTurned}, {kTurning}, {kRising1}, {kGuard}};
// A negative advance takes him toward his own end, 20 pixels a pass.
inline constexpr DuelStep kFleeRun[] = {{kFlight3, -5, kHooves}, {kFlight4, -5}, {kFlight1, -5}, {kFlight2, -5}};
// 24 pixels a pass. The poses start at the third, as in kRunInPlace, so the gait runs on from the
// head start without a jump.
inline constexpr DuelStep kFleeGallop[] = {{kFlight3, -6, kHooves}, {kFlight4, -6}, {kFlight1, -6}, {kFlight2, -6}};

// A dagger thrown on the way in.

inline constexpr DuelStep kAmbushWindUp[] = {{kRest}, {kThrow1}, {kThrow2}, {kThrow3}};
inline constexpr DuelStep kAmbushHit[] = {{kGuard}, {kSwingRaised}, {kRising1}, {kHitLow}};
// The first two steps are those of kAmbushHit; the outcome shows from the third on.
inline constexpr DuelStep kAmbushMiss[] = {{kGuard}, {kSwingRaised}, {kPoised}, {kParryLow}};

// The chase.

inline constexpr DuelStep kCatchStrike[] = {
    {kSwingRaised, 6}, {kSwingHalf, 5}, {kSwing, 4}, {kPoised, 2, kCut}, {kSwingRaised}, kPause, kPause, kPause,
};
// Eight steps with kCatchStrike: the cut and the first pose of the fall share the fourth, the thud
// follows on the sixth. The pursuer gains 17 pixels while the quarry moves on 3, which brings them
// 14 closer.
inline constexpr DuelStep kCaughtFall[] = {
    {kFlight1, -1}, {kFlight2, -1}, {kFlight3, -1}, {kFlightFall1}, kPause, {kFlightFall2, 0, kThud}, kPause,
    {kFlightFall3},
};
// Keeps up the 24 pixels of the gallop, so that turning in the saddle costs no ground.
inline constexpr DuelStep kTurnBackCharge[] = {
    {kShootBack1, -6, kHooves}, {kShootBack2, -6}, {kShootBack3, -6}, {kShootBack4, -6},
};
// This hit and the fall after it come in three scripts, since TurnBack plays the first at a slower
// pace than the others.
inline constexpr DuelStep kTurnBackHit1[] = {{kHitLow}, kPause, kPause, kPause};
inline constexpr DuelStep kTurnBackHit2[] = {{kFall1}, {kFall2}, {kFall3}, {kFall4}};
inline constexpr DuelStep kTurnBackFall[] = {{kFall5}, {kFall6, 0, kThud}, {kFall7}, {kFall8}};
inline constexpr DuelStep kPursuerRush[] = {{kShoot1, 6, kHooves}, {kShoot2, 6}, {kShoot3, 6}, {kShoot4, 6}};
inline constexpr DuelStep kRushHit[] = {{kFlightFall1}, {kFlightFall2}, kPause, kPause};
// Goes on where kRushHit stops, and relies on being played right after it: its two pauses hold the
// pose reached there.
inline constexpr DuelStep kRushFall[] = {kPause, kPause, {kFlightFall3, 0, kThud}, kPause};
// For the pursuer, while the other runs in place: 20 pixels of head start a pass, against 16 with
// kPushBack4.
inline constexpr DuelStep kPushBack5[] = {{kGuard, -5}, {kGuard, -5}, {kGuard, -5}, {kGuard, -5}};
inline constexpr DuelStep kPushBack4[] = {{kGuard, -4}, {kGuard, -4}, {kGuard, -4}, {kGuard, -4}};

// Making room.

inline constexpr DuelStep kReliefBackOff[] = {{kPoised, -6}, {kSwingRaised, -6}, {kGuard, -6}, {kGuard, -6}};
// No advance: the gap opens because the pursuer is pushed back meanwhile.
inline constexpr DuelStep kRunInPlace[] = {{kFlight3}, {kFlight4}, {kFlight1}, {kFlight2}};
// clang-format on

}  // namespace duel_script
}  // namespace tessaral
