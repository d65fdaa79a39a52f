// Acts a duel out: moves the fighters by their scripts, drains their vigour and lets them speak, all through a display.
#pragma once

#include "battle/duel/duel_display.h"
#include "battle/duel/scripts.h"
#include "core/script/message.h"

namespace tessaral {

/// It is given the speaker and his opponent.
using DuelLine = Message<2>;

/// How long a line stays, in tenths of a second.
enum class LinePause { kShort = 20, kLong = 30 };

/// Sixtieths of a second from one step of the scripts to the next.
namespace pace {
inline constexpr int kGestures = 2;
inline constexpr int kBouts = 3;
inline constexpr int kRiding = 4;
inline constexpr int kMeasured = 5;
inline constexpr int kStealthy = 7;
inline constexpr int kTumbling = 8;
inline constexpr int kSlow = 10;
inline constexpr int kSlower = 12;
inline constexpr int kSolemn = 15;
}  // namespace pace

/// Redraws the fighter unless the step is a pause. He never leaves the arena.
void StepDuelScript(DuelDisplay& display, DuelFighter& fighter, const DuelStep& step);

class DuelStage {
public:
    DuelStage(DuelState& state, DuelDisplay& shown_on) : duel(state), display(shown_on) {}

    int Distance() const;

    /// In lockstep, at `step_delay`; `trailing` moves after `leading` in each step.
    void PlayInLockstep(DuelFighter& leading, DuelScript leading_script, DuelFighter& trailing,
                        DuelScript trailing_script);
    void PlayScriptsFor(const DuelFighter& fighter, DuelScript his, DuelScript others, int times = 1);
    void PlayForBoth(DuelScript script) { PlayScriptsFor(duel.first, script, script); }
    /// With a wait after each step.
    void PlayPoseSequence(DuelFighter& fighter, int delay, DuelScript script);

    void Speak(const DuelFighter& speaker, DuelLine line, LinePause pause);
    void SpeakTo(const DuelFighter& speaker, OfficerId listener, DuelLine line, LinePause pause);
    void SpeakWithGestures(DuelFighter& speaker, DuelLine line);
    /// With the stance and the war cry of a special blow.
    void Announce(DuelFighter& speaker, DuelLine line);

    /// Takes the vigour unit by unit, while each fighter is pressed back by what he loses.
    void ApplyDuelDamage(int to_second, int to_first);
    void DrainVigour(DuelFighter& loser);

    /// Lowers the war of a fighter who is still in good health, and with it all his figures.
    void InjureFighter(int level, DuelFighter& fighter);
    /// The weaker he is, the likelier he laments his fall. True when he does.
    bool MaybeSayLossLine(int base_chance, const DuelFighter& fighter);

    DuelState& duel;
    DuelDisplay& display;
    int step_delay = pace::kRiding;

private:
    void OpenBalloon(const DuelFighter& speaker, DuelLine line);
    void LoseVigour(DuelFighter& fighter, int units);
    void PressBack(DuelFighter& fighter);
};

/// The base chances of the lament.
inline constexpr int kLamentWhenStruckDown = 80;
inline constexpr int kLamentWhenRiddenDown = 70;

}  // namespace tessaral
