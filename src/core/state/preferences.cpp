/*
 * Passes the player's music, sound and message speed settings from the game state to the overloads
 * that take them as arguments.
 */
#include "core/state/preferences.h"

#include "core/records/game_state.h"

namespace tessaral {

bool PlayMusic(MusicPiece piece) { return PlayMusic(piece, TestOptionFlag(Option::kMusic)); }

void PlaySeasonMusic() {
    constexpr MusicPiece kBySeason[kSeasonCount] = {MusicPiece::kSpring, MusicPiece::kSummer, MusicPiece::kAutumn,
                                                    MusicPiece::kWinter};
    // The season's number is the index, so the table must keep the order of that numbering.
    PlayMusic(kBySeason[ToNumber(GetSeason())]);
}

bool IsMusicPlaying() { return IsMusicPlaying(TestOptionFlag(Option::kMusic)); }

bool PlaySoundEffect(SoundEffect effect) { return PlaySoundEffect(effect, TestOptionFlag(Option::kSoundEffects)); }

bool WaitMessageSpeed(int units) { return WaitMessageSpeed(units, GetMessageSpeed()); }

}  // namespace tessaral
