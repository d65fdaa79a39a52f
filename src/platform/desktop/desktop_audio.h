// Sound through SDL2_mixer. The device is opened for the first sound; without one, everything here does nothing.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <span>

#include "platform/audio.h"
#include "platform/desktop/handle.h"

namespace tessaral::platform {

inline constexpr int kSampleRate = 44100;
inline constexpr int kStereo = 2;

class DesktopAudio final : public Audio {
public:
    using Audio::Audio;
    ~DesktopAudio() override;

    /// Stereo samples at kSampleRate. They are not copied, and must live until StopMovieSound.
    void PlayMovieSound(std::span<std::int16_t> samples);
    void StopMovieSound() { movie_sound_.reset(); }

private:
    void StartOutput(Channel channel, const std::string& file, Time length) override;
    void StopOutput(Channel channel) override;
    bool OpenDevice();

    std::optional<bool> has_device_;
    // Freeing a sound also silences it.
    Handle<Mix_Music, Mix_FreeMusic> music_;
    Handle<Mix_Chunk, Mix_FreeChunk> effect_;
    Handle<Mix_Chunk, Mix_FreeChunk> movie_sound_;
};

}  // namespace tessaral::platform
