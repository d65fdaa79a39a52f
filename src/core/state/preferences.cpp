#include "core/state/preferences.h"

namespace tessaral {

// STUB: the game state is not built yet; these take its music and sound options and its message speed.
bool PlayMusic(MusicPiece piece) { return PlayMusic(piece, true); }

bool IsMusicPlaying() { return IsMusicPlaying(true); }

bool PlaySoundEffect(SoundEffect effect) { return PlaySoundEffect(effect, true); }

bool WaitMessageSpeed(int units) { return WaitMessageSpeed(units, 1); }

}  // namespace tessaral
