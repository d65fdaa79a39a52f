// Music, sound effects and pauses for reading, as the player has set them in the game state.
#pragma once

#include "framework/sound/music.h"
#include "framework/sound/sound_effects.h"
#include "framework/timing/waits.h"

namespace tessaral {

bool PlayMusic(MusicPiece piece);
void PlaySeasonMusic();
bool IsMusicPlaying();
bool PlaySoundEffect(SoundEffect effect);
bool WaitMessageSpeed(int units);

}  // namespace tessaral
