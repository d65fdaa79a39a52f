/*
 * Carries out what a duel shows, changing the fighters and the display together. Scripts go step
 * by step through StepDuelScript, which moves, poses and redraws one fighter, and the waits
 * between steps set the pace. Speech opens a balloon, waits or plays gestures, and closes it
 * again. Damage, drained vigour and injuries are written into the fighters here as they are shown,
 * so later odds and the chase build on the outcome.
 */
#include "battle/duel/stage.h"

#include <algorithm>
#include <cstdlib>

#include "core/records/officer.h"
#include "core/script/format_message.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"
#include "messages/battle/duel.h"

namespace tessaral {
namespace {

// Damage pushes the fighters by a pixel on the first unit and on every seventh after it.
constexpr int kDamagePerPixel = 7;
constexpr int kDamagePerStep = 4;
// A full bar empties in 23 steps.
constexpr int kDrainPerStep = 12;
constexpr int kTenthsOfMarks = 2;

}  // namespace

void StepDuelScript(DuelDisplay& display, DuelFighter& fighter, const DuelStep& step) {
    if (!step.pose) return;
    if (step.sound) display.PlaySoundEffect(*step.sound);
    const int old_x = fighter.x;
    // The left fighter advances to the right and the right one to the left; `leaving` turns this
    // round for either.
    const bool rightward = fighter.left != fighter.leaving;
    fighter.x = std::clamp(old_x + (rightward ? step.advance : -step.advance), 0, kLastArenaX);
    fighter.pose = *step.pose;
    // Takes the old place as well as the new one, because he has to vanish from the first.
    display.RedrawArena(old_x, fighter.x);
}

int DuelStage::Distance() const { return std::abs(duel.first.x - duel.second.x); }

// The leading script sets the length. A shorter trailing one leaves its fighter in his last pose,
// and steps beyond the leader's end are not played.
void DuelStage::PlayInLockstep(DuelFighter& leading, DuelScript leading_script, DuelFighter& trailing,
                               DuelScript trailing_script) {
    for (std::size_t step = 0; step < leading_script.size(); ++step) {
        StepDuelScript(display, leading, leading_script[step]);
        if (step < trailing_script.size()) StepDuelScript(display, trailing, trailing_script[step]);
        display.WaitSteps(step_delay);
    }
    // The last pose is held for one more step, so that the next script does not swallow it.
    display.WaitSteps(step_delay);
}

// The second fighter leads, whoever `fighter` is. The fighter is recognised by address, so a copy
// of the first would be taken for the second.
void DuelStage::PlayScriptsFor(const DuelFighter& fighter, DuelScript his, DuelScript others, int times) {
    const bool is_first = &fighter == &duel.first;
    for (int played = 0; played < times; ++played) {
        PlayInLockstep(duel.second, is_first ? others : his, duel.first, is_first ? his : others);
    }
}

// Moves one fighter while the other stands still, at its own delay; `step_delay` is neither used
// nor changed.
void DuelStage::PlayPoseSequence(DuelFighter& fighter, int delay, DuelScript script) {
    for (const DuelStep& step : script) {
        StepDuelScript(display, fighter, step);
        display.WaitSteps(delay);
    }
}

// Leaves the balloon open; the caller has to close it.
void DuelStage::OpenBalloon(const DuelFighter& speaker, DuelLine line) {
    display.OpenBalloon(speaker, FormatMessage(line, speaker.officer, duel.OpponentOf(speaker).officer));
}

void DuelStage::Speak(const DuelFighter& speaker, DuelLine line, LinePause pause) {
    SpeakTo(speaker, duel.OpponentOf(speaker).officer, line, pause);
}

void DuelStage::SpeakTo(const DuelFighter& speaker, OfficerId listener, DuelLine line, LinePause pause) {
    display.OpenBalloon(speaker, FormatMessage(line, speaker.officer, listener));
    display.WaitStepsOrInput(ToNumber(pause));
    display.CloseBalloon();
}

// The balloon stays as long as the gestures last, and input does not shorten it.
void DuelStage::SpeakWithGestures(DuelFighter& speaker, DuelLine line) {
    OpenBalloon(speaker, line);
    PlayPoseSequence(speaker, pace::kGestures, duel_script::kTalkGestures);
    display.CloseBalloon();
}

void DuelStage::Announce(DuelFighter& speaker, DuelLine line) {
    OpenBalloon(speaker, line);
    PlayPoseSequence(speaker, pace::kGestures, duel_script::kSpecialStance);
    display.PlaySoundEffect(SoundEffect::kWarCry);
    display.CloseBalloon();
}

// Takes no more than he has, so vigour stops at 0. The loss is merely marked; the caller redraws
// the bar when the marks have been seen.
void DuelStage::LoseVigour(DuelFighter& fighter, int units) {
    const int lost = std::min(units, fighter.vigour);
    fighter.vigour -= lost;
    if (lost > 0) display.MarkLostVigour(fighter, lost);
}

// The other follows by a pixel, so the distance holds, except when the one pressed back already
// stands at the end of the arena.
void DuelStage::PressBack(DuelFighter& fighter) {
    DuelFighter& other = duel.OpponentOf(fighter);
    StepDuelScript(display, fighter, {fighter.pose, -1});
    StepDuelScript(display, other, {other.pose, 1});
}

// Both lose unit by unit in turn, so that the bars shrink side by side. With 15 to the second and
// 4 to the first, the second is pressed back on passes 0, 7 and 14 and the first on pass 0, which
// shifts both by 2 pixels toward the second's end.
void DuelStage::ApplyDuelDamage(int to_second, int to_first) {
    const int passes = std::min(std::max(to_second, to_first), kFullDuelVigour);
    for (int pass = 0; pass < passes; ++pass) {
        for (DuelFighter* fighter : {&duel.second, &duel.first}) {
            if (pass >= (fighter == &duel.first ? to_first : to_second)) continue;
            LoseVigour(*fighter, 1);
            // Goes by the damage dealt, not by the vigour left: he is still pushed when his bar is
            // empty.
            if (pass % kDamagePerPixel == 0) PressBack(*fighter);
        }
        if (pass % kDamagePerStep == 0) display.WaitSteps(1);
    }
    display.WaitStepsOrInput(kTenthsOfMarks);
    display.DrawVigourBar(duel.second);
    display.DrawVigourBar(duel.first);
}

void DuelStage::DrainVigour(DuelFighter& loser) {
    while (loser.vigour > 0) {
        LoseVigour(loser, kDrainPerStep);
        display.WaitSteps(1);
    }
    display.WaitStepsOrInput(kTenthsOfMarks);
    display.DrawVigourBar(loser);
}

// Someone who already has an ailment keeps it and loses nothing more.
void DuelStage::InjureFighter(int level, DuelFighter& fighter) {
    if (GetOfficerAilment(fighter.officer) != 0) return;
    SetOfficerAilment(fighter.officer, level);
    // `war` still holds the figure from before the ailment, so it must be compared before it is
    // overwritten. If it drops from 90 to 80, power, strength and guard each lose 10, but none
    // goes below 0.
    const int lost = SubFloorZero(fighter.war, GetOfficerWar(fighter.officer));
    fighter.war = GetOfficerWar(fighter.officer);
    for (int* figure : {&fighter.power, &fighter.strength, &fighter.guard}) *figure = SubFloorZero(*figure, lost);
    Speak(fighter, msg::kDuelInjured, LinePause::kShort);
    display.DrawFighterPanel(fighter);
}

// The stronger he is, the less he laments: a base of 100 and a power of 80 leave 20 percent.
// Rulers and tournament fighters keep silent. Returns whether the line was spoken.
bool DuelStage::MaybeSayLossLine(int base_chance, const DuelFighter& fighter) {
    if (duel.mode != DuelMode::kBattle || IsOfficerRuler(fighter.officer)) return false;
    if (!ChancePercent(SubFloorZeroU8(base_chance, fighter.power))) return false;
    Speak(fighter, msg::kDuelLament, LinePause::kShort);
    return true;
}

}  // namespace tessaral
