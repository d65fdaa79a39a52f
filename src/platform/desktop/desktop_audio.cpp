/*
 * Plays music, effects and movie sound through a single mixer device that is opened on first use.
 * Each kind of sound has one handle, so a new sound replaces the last of its kind.
 */
#include "platform/desktop/desktop_audio.h"

#include "platform/game_folder.h"

namespace tessaral::platform {
namespace {

// At 44100 samples a second this is about 23 ms of sound.
constexpr int kBufferSamples = 1024;
constexpr int kAnyFreeChannel = -1;
constexpr int kNoRepeats = 0;

}  // namespace

DesktopAudio::~DesktopAudio() {
    // The sounds go before the device: left to the members' own destructors, they would be freed
    // after the mixer had shut down.
    music_.reset();
    effect_.reset();
    movie_sound_.reset();
    if (has_device_.value_or(false)) Mix_CloseAudio();
    Mix_Quit();
}

bool DesktopAudio::OpenDevice() {
    constexpr int kNoFormatChanges = 0;
    // Unset means not yet tried. A failure is kept as false, so later sounds do not try the device
    // again.
    if (!has_device_) {
        has_device_ =
            Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, kNoFormatChanges) == 0;
    }
    return *has_device_;
}

void DesktopAudio::StartOutput(Channel channel, const std::string& file, Time /*length*/) {
    if (!OpenDevice()) return;
    const std::string path = GamePath(file);
    if (channel == Channel::kMusic) {
        music_.reset(Mix_LoadMUS(path.c_str()));
        if (music_) Mix_PlayMusic(music_.get(), kNoRepeats);
    } else {
        effect_.reset(Mix_LoadWAV(path.c_str()));
        if (effect_) Mix_PlayChannel(kAnyFreeChannel, effect_.get(), kNoRepeats);
    }
}

void DesktopAudio::StopOutput(Channel channel) {
    if (channel == Channel::kMusic) {
        music_.reset();
    } else {
        effect_.reset();
    }
}

void DesktopAudio::PlayMovieSound(std::span<std::int16_t> samples) {
    if (samples.empty() || !OpenDevice()) return;
    movie_sound_.reset(
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()), static_cast<Uint32>(samples.size_bytes())));
    if (movie_sound_) Mix_PlayChannel(kAnyFreeChannel, movie_sound_.get(), kNoRepeats);
}

}  // namespace tessaral::platform
