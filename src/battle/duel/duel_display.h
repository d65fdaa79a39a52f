// What a duel shows. This class itself shows nothing and waits for nothing; duel_screen.h has the real one.
#pragma once

#include <string_view>

#include "battle/duel/duel_state.h"
#include "framework/sound/sound_effects.h"

namespace tessaral {

enum class Missile { kArrow, kDagger };

class DuelDisplay {
public:
    virtual ~DuelDisplay() = default;

    /// Changes to the duel's screen and music. `duel` lives until it is closed.
    virtual void SetUpDuelScreen(const DuelState& /*duel*/) {}
    /// Brings back the battlefield or the map, and its music.
    virtual void RestoreAfterDuel() {}

    /// Redraws the arena where a fighter stood and where he stands now.
    virtual void RedrawArena(int /*old_x*/, int /*new_x*/) {}
    /// Portrait, name, war and vigour bar.
    virtual void DrawFighterPanel(const DuelFighter& /*fighter*/) {}
    /// Marks the units just beyond his vigour, until the bar is drawn again.
    virtual void MarkLostVigour(const DuelFighter& /*fighter*/, int /*units*/) {}
    virtual void DrawVigourBar(const DuelFighter& /*fighter*/) {}
    virtual void OpenBalloon(const DuelFighter& /*speaker*/, std::string_view /*text*/) {}
    virtual void CloseBalloon() {}

    virtual void ThrowAcross(const DuelFighter& /*thrower*/, const DuelFighter& /*target*/, Missile /*missile*/) {}
    virtual void StrikeThunder(const DuelFighter& /*target*/) {}
    /// The great star where two charges meet, and the small one of a blow that knocks a man down.
    virtual void FlashCharge() {}
    virtual void FlashKnockdown() {}

    // Each does what the framework's call of that name does.

    virtual void WaitSteps(int /*steps*/) {}
    virtual void WaitStepsOrInput(int /*tenths*/) {}
    virtual void WaitMessageSpeed(int /*units*/) {}
    virtual void PlaySoundEffect(SoundEffect /*sound*/) {}
};

}  // namespace tessaral
