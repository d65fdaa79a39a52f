// The music: 22 pieces on the tracks 2 to 21 of the game's disc, which are files of the game folder.
// The player's music option lives in the game state, so the game calls the forms in core/state/preferences.h.
#pragma once

#include <optional>

namespace tessaral {

/// Scripts and tables hold these numbers.
enum class MusicPiece {
    kSpring = 0,
    kSummer = 1,
    kAutumn = 2,
    kWinter = 3,
    // A battle takes its theme from the defending ruler's house.
    kBattleRighteousBanner = 4,
    kBattleNorthernRiders = 5,
    kBattleRiverFleet = 6,
    kBattleBeacons = 7,
    kBattleJungle = 8,
    kBattleMelee = 9,  ///< for a ruler of no great house
    kBattleFlyingRider = 10,
    kDuel = 11,
    kDirge = 12,
    kMoonlight = 13,
    kCourt = 14,  ///< the opening menu and negotiations
    kCouncil = 15,
    kCampaign = 16,      ///< on the track of kBattleJungle
    kProclamation = 17,  ///< on the track of kOverture
    kVictory = 18,       ///< also the ending
    kDefeat = 19,
    kOverture = 20,
    kCountryside = 21,
};

inline constexpr int kMusicPieceCount = 22;

/// Nothing plays until this has succeeded; false also when the device is open already.
bool OpenCdAudioDevice();
void CloseCdAudio();

/// Plays the piece over and over. A track that is playing already goes on undisturbed, and an unknown piece is passed
/// over. False when the music is switched off or the track cannot be played.
bool PlayMusic(MusicPiece piece, bool music_on);
void StopMusic();
/// With false, the current piece stops at its end.
void SetMusicRepeat(bool repeat);
/// A poll of the message pump, so callers may loop on it.
bool IsMusicPlaying(bool music_on);
/// The piece last started, even if it has run out; nothing after StopMusic.
std::optional<MusicPiece> GetCurrentMusic();

/// For the message pump.
void OnMusicEnded();

}  // namespace tessaral
