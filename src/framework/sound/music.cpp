/*
 * Maps pieces to track files and keeps one track sounding on the music channel. What is playing
 * lives in the single `music` record: `PlayMusic` fills it, and `OnMusicEnded`, called from the
 * message pump, either starts the track again or clears it. The device has to be opened first, or
 * no track starts.
 */
#include "framework/sound/music.h"

#include <array>
#include <string>
#include <utility>

#include "framework/input/message_pump.h"
#include "platform/host.h"

namespace tessaral {
namespace {

using platform::Channel;

// Indexed by the number of the `MusicPiece`: `kSpring`, 0, gives track 3. Pieces may share a
// track, as 8 and 16 share track 20.
constexpr std::array<int, kMusicPieceCount> kMusicTrackTable = {3,  8,  9, 4,  6,  5,  10, 13, 20, 12, 19,
                                                                18, 14, 7, 21, 17, 20, 2,  15, 16, 2,  11};

struct Music {
    bool device_open = false;
    // Outlives the track: a piece that ran out without repeat is still named here until
    // `StopMusic`.
    std::optional<MusicPiece> piece;
    /// Set from a track's start until its end has been handled.
    std::optional<int> running_track;
    bool repeat = false;
};

Music music;

platform::Audio& Audio() { return platform::GetHost().GetAudio(); }

// Track 3 becomes "TRACK03.OGG", track 10 "TRACK10.OGG".
std::string TrackFile(int track) {
    constexpr int kFirstWithTwoDigits = 10;
    return (track < kFirstWithTwoDigits ? "TRACK0" : "TRACK") + std::to_string(track) + ".OGG";
}

void StopCd() {
    Audio().Stop(Channel::kMusic);
    music.running_track.reset();
    music.repeat = false;
}

bool PlayCdTrack(int track) {
    StopCd();
    if (!music.device_open) return false;
    const std::string file = TrackFile(track);
    // A track's last fraction of a second is never played.
    const auto length = std::chrono::floor<std::chrono::seconds>(Audio().Measure(file).value_or(platform::Time{0}));
    // Covers a file that cannot be measured as well as one shorter than a second. The previous
    // track has been stopped by then.
    if (length.count() == 0) return false;

    Audio().Play(Channel::kMusic, file, length);
    music.running_track = track;
    // Each start turns repeat on, so `SetMusicRepeat(false)` works only when called after
    // `PlayMusic`.
    music.repeat = true;
    return true;
}

}  // namespace

// Without a music device the exchange is not reached, and the flag stays false.
bool OpenCdAudioDevice() { return Audio().HasMusicDevice() && !std::exchange(music.device_open, true); }

void CloseCdAudio() {
    StopMusic();
    music.device_open = false;
}

bool PlayMusic(MusicPiece piece, bool music_on) {
    if (!music_on) return false;
    const auto index = static_cast<std::size_t>(piece);
    if (index >= kMusicTrackTable.size()) return true;

    const int track = kMusicTrackTable[index];
    // Compares tracks, not pieces, so a change between two pieces on one track does not restart
    // it.
    if (music.running_track == track && Audio().IsPlaying(Channel::kMusic)) return true;
    if (!PlayCdTrack(track)) return false;
    music.piece = piece;
    return true;
}

void StopMusic() {
    StopCd();
    music.piece.reset();
}

void SetMusicRepeat(bool repeat) {
    if (music.piece) music.repeat = repeat;
}

bool IsMusicPlaying(bool music_on) {
    if (!music_on || !music.piece) return false;
    PumpForPoll(Poll::kPlayback);
    // Read after the pump, which may just have handled the track's end. Asking the channel instead
    // could report silence between two rounds of a repeating piece.
    return music.running_track.has_value();
}

std::optional<MusicPiece> GetCurrentMusic() { return music.piece; }

void OnMusicEnded() {
    // The news may be of a track that another has replaced meanwhile.
    if (!music.running_track || Audio().IsPlaying(Channel::kMusic)) return;
    if (music.repeat) {
        // The number is passed by value, which matters because `PlayCdTrack` resets
        // `running_track` first.
        PlayCdTrack(*music.running_track);
    } else {
        StopCd();
    }
}

}  // namespace tessaral
