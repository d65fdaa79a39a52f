#include "core/state/preferences.h"

#include "core/records/game_state.h"

namespace tessaral {

bool PlayMusic(MusicPiece piece) { return PlayMusic(piece, TestOptionFlag(Option::kMusic)); }

bool IsMusicPlaying() { return IsMusicPlaying(TestOptionFlag(Option::kMusic)); }

bool PlaySoundEffect(SoundEffect effect) { return PlaySoundEffect(effect, TestOptionFlag(Option::kSoundEffects)); }

bool WaitMessageSpeed(int units) { return WaitMessageSpeed(units, GetMessageSpeed()); }

}  // namespace tessaral
