/*
 * Fights the middle of a duel: a charge that may settle it at once, then up to twenty bouts of
 * feints and one strike. A bout is planned first, and a special blow chosen there is noted in the
 * shared DuelState before ResolveDuelStrike runs. After a strike that ends nothing, a tired second
 * fighter may give way to a comrade, who is written over duel.second while the loop goes on. The
 * result names the next phase of the duel and, for an opening win, the winner.
 */
#include "battle/duel/bouts.h"

#include <algorithm>

#include "battle/duel/fighters.h"
#include "battle/duel/strike.h"
#include "battle/rules/relief.h"
#include "battle/state/units.h"
#include "core/records/items.h"
#include "core/rules/battle_skills.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"
#include "messages/battle/duel.h"

namespace tessaral {
namespace {

using namespace duel_script;

constexpr int kBoutLimit = 20;

// Percentages, doubled by PickSpecialFighter for a peerless weapon: thunder has 4 or 8, the other
// two have 2 or 4.
constexpr int kThunderChance = 4;
constexpr int kMightyChance = 2;
constexpr int kOnslaughtChance = 2;
constexpr int kShortestOnslaught = 4;
constexpr int kDesperateAbove = 14;
constexpr int kHighFeintChance = 80;

constexpr int kReliefVigour = 80;
constexpr int kReliefFromX = 112;
constexpr int kReliefToX = 224;
constexpr int kReliefDistance = 96;

DuelFighter* PickSpecialFighter(DuelState& duel, int chance) {
    DuelFighter& fighter = RandomFighter(duel);
    return ChancePercent(fighter.weapon == WeaponClass::kPeerless ? 2 * chance : chance) ? &fighter : nullptr;
}

void PrepareSpecialBlow(DuelStage& stage, DuelFighter& user, SpecialBlow special, DuelLine line) {
    stage.duel.special = special;
    stage.duel.special_user = user.officer;
    ++user.sure_wins;
    stage.Announce(user, line);
}

bool TrySpecialBlow(DuelStage& stage) {
    DuelState& duel = stage.duel;
    // The fighter drawn at random sets the chance and nothing more. The blow goes to whomever
    // OpeningDecision names, and if that is nobody, the blows below still get their turn.
    if (DuelFighter* user = PickSpecialFighter(duel, kThunderChance) != nullptr ? OpeningDecision(duel) : nullptr) {
        PrepareSpecialBlow(stage, *user, SpecialBlow::kThunder, msg::kDuelThunderBlow);
        return true;
    }
    if (DuelFighter* user = PickSpecialFighter(duel, kMightyChance)) {
        PrepareSpecialBlow(stage, *user, SpecialBlow::kMighty, msg::kDuelMightyBlow);
        return true;
    }
    if (DuelFighter* user = PickSpecialFighter(duel, kOnslaughtChance)) {
        // Four to seven sure wins: 4 plus a draw below 4.
        user->sure_wins = kShortestOnslaught + RandomBelow(kShortestOnslaught);
        stage.Speak(*user, msg::kDuelOnslaught, LinePause::kShort);
        return true;
    }
    // No chance is rolled here: whoever is shaken by 15 or more strikes, and the second fighter is
    // looked at first. Clearing the count makes him build it up anew before another such blow.
    for (DuelFighter* user : {&duel.second, &duel.first}) {
        if (user->shaken <= kDesperateAbove) continue;
        PrepareSpecialBlow(stage, *user, SpecialBlow::kDesperate, msg::kDuelDesperateBlow);
        user->shaken = 0;
        return true;
    }
    return false;
}

/// Gives the number of feints before the strike.
int PlanBout(DuelStage& stage) {
    // The order matters, since TrySpecialBlow changes the duel: it must not run in bout 0 or while
    // sure wins are left. Without a special blow there are two or three feints.
    if (stage.duel.bout == 0 || stage.duel.HasSureWins() || TrySpecialBlow(stage)) return 0;
    return 2 + RandomBelow(2);
}

void PlayFeint(DuelStage& stage) {
    const DuelScript first = ChancePercent(kHighFeintChance) ? kFeintHigh : kFeintLow;
    const DuelScript second = ChancePercent(kHighFeintChance) ? kFeintHigh : kFeintLow;
    stage.PlayScriptsFor(stage.duel.first, first, second);
}

// Relief is for the second fighter alone, once per duel, when his vigour is 80 or less and no
// higher than his opponent's. The range of x leaves room for the newcomer 96 behind him: at 112 on
// the left he starts at 16, at 224 on the right at 320.
bool NeedsRelief(const DuelState& duel) {
    const DuelFighter& fighter = duel.second;
    return duel.mode == DuelMode::kBattle && !duel.relief_sought &&
           fighter.vigour <= std::min(kReliefVigour, duel.first.vigour) && fighter.x >= kReliefFromX &&
           fighter.x <= kReliefToX;
}

/// What the challenger makes of the pause while his opponents change places.
void CatchBreath(DuelFighter& fighter) {
    constexpr int kPlainPercent = 10;
    constexpr int kHealerPercent = 20;
    constexpr int kShakenByRelief = 5;
    const bool healer = OfficerHasBattleSkill(fighter.officer, Skill::kHeal) ||
                        OfficerHasBattleSkill(fighter.officer, Skill::kHermitCure) || OwnsSpecialBook(fighter.officer);
    // Restores a share of what is missing: 50 short of full, he regains 5, or 10 as a healer.
    fighter.vigour += PercentOf(kFullDuelVigour - fighter.vigour, healer ? kHealerPercent : kPlainPercent);
    fighter.shaken += kShakenByRelief;
    fighter.sure_wins = 0;
}

void TakeOver(DuelState& duel, OfficerId relief) {
    // The copy must be made before duel.second is overwritten, because the newcomer takes his side
    // and position from it.
    const DuelFighter& relieved = duel.relieved.emplace(duel.second);
    duel.second = MakeDuelFighter(relief, duel.mode);
    duel.second.left = relieved.left;
    duel.second.x = relieved.x + (relieved.left ? -kReliefDistance : kReliefDistance);
    CatchBreath(duel.first);
    MatchFighters(duel.first, duel.second);
    // PlayDuel stores stamina for the last two fighters only, so that of the man who leaves is
    // stored here.
    SetUnitStamina(relieved.officer, StaminaLeft(relieved));
    // The loop in RunDuelBouts still adds one, so the next bout is number 1 and may already bring
    // feints or a special blow.
    duel.bout = 0;
}

void ChangePlaces(DuelStage& stage) {
    constexpr int kStridesPastEachOther = 3;
    DuelState& duel = stage.duel;
    DuelFighter& relieved = *duel.relieved;
    StepDuelScript(stage.display, duel.second, {DuelPose::kGuard});
    // The two share one panel, which shows whoever speaks.
    stage.display.DrawFighterPanel(duel.second);
    stage.SpeakTo(duel.second, relieved.officer, msg::kDuelReliefArrives, LinePause::kLong);
    stage.display.DrawFighterPanel(relieved);
    stage.SpeakTo(relieved, relieved.officer, msg::kDuelRelieved, LinePause::kLong);

    relieved.leaving = true;
    stage.PlayInLockstep(relieved, kStepWalk, duel.second, kIdle);
    for (int stride = 0; stride < kStridesPastEachOther; ++stride) {
        stage.PlayInLockstep(relieved, kStepWalk, duel.second, kStepWalk);
    }
    // Kept aside because reset() destroys the fighter that `relieved` refers to. The redraw after
    // it then paints the spot without him.
    const int last_x = relieved.x;
    duel.relieved.reset();
    stage.display.RedrawArena(last_x, last_x);
    stage.display.DrawFighterPanel(duel.first);
    stage.display.DrawFighterPanel(duel.second);
    stage.PlayScriptsFor(duel.second, kStepWalk, kIdle, 2);
}

void SeekRelief(DuelStage& stage) {
    DuelState& duel = stage.duel;
    // Set before the search, so that a search that finds nobody is not repeated after later
    // strikes.
    duel.relief_sought = true;
    const OfficerId relief = PickStrongestOpponent(duel.first.officer, duel.second.officer);
    if (IsNoOfficer(relief)) return;
    stage.Speak(duel.second, msg::kDuelBreaksOff, LinePause::kShort);
    stage.step_delay = pace::kMeasured;
    stage.PlayScriptsFor(duel.second, kTurnAway, kIdle);
    stage.PlayScriptsFor(duel.second, kRunInPlace, kReliefBackOff);
    TakeOver(duel, relief);
    ChangePlaces(stage);
    stage.step_delay = pace::kBouts;
}

}  // namespace

DuelTurn RunDuelBouts(DuelStage& stage) {
    DuelState& duel = stage.duel;
    if (DuelFighter* winner = OpeningDecision(duel)) {
        stage.display.PlaySoundEffect(SoundEffect::kClash);
        stage.PlayForBoth(kCharge);
        stage.display.FlashCharge();
        return {DuelPhase::kOpeningWin, winner};
    }

    stage.step_delay = pace::kBouts;
    // PlanBout and TakeOver use the counter through the duel, so it is not a local variable. A
    // relief sets it back and thereby prolongs the fight.
    for (duel.bout = 0; duel.bout < kBoutLimit; ++duel.bout) {
        for (int feints = PlanBout(stage); feints > 0; --feints) PlayFeint(stage);
        if (const std::optional<DuelTurn> end = ResolveDuelStrike(stage)) return *end;
        if (NeedsRelief(duel)) SeekRelief(stage);
    }
    stage.step_delay = pace::kMeasured;
    stage.PlayForBoth(kRetireSteps);
    stage.display.WaitMessageSpeed(1);
    return {DuelPhase::kDraw};
}

}  // namespace tessaral
