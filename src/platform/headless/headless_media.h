// Sounds and movies that are only noted down, and take the time of their files on the virtual clock.
#pragma once

#include <map>
#include <vector>

#include "platform/audio.h"
#include "platform/video.h"

namespace tessaral::platform {

struct Playback {
    std::string file;
    Time start;
    Time length;
};

class HeadlessAudio final : public Audio {
public:
    explicit HeadlessAudio(const EventSource& clock) : Audio(clock), clock_(clock) {}

    bool HasMusicDevice() const override { return has_music_device; }
    std::optional<Time> Measure(const std::string& file) const override;

    bool has_music_device = true;
    /// Lets the game be heard without its sound files. With none, a missing file fails as on the desktop.
    std::optional<Time> length_of_missing_files = std::chrono::seconds(1);

    /// All that was started, oldest first.
    std::vector<Playback> music;
    std::vector<Playback> effects;

private:
    void StartOutput(Channel channel, const std::string& file, Time length) override;
    void StopOutput(Channel /*channel*/) override {}

    const EventSource& clock_;
    mutable std::map<std::string, std::optional<Time>> measured_;
};

class HeadlessVideo final : public Video {
public:
    explicit HeadlessVideo(const EventSource& clock) : clock_(clock) {}

    bool Open(const std::string& file) override;
    void Close() override;
    void Play() override;
    bool IsPlaying() const override { return clock_.Now() < end_; }

    bool IsOpen() const { return open_.has_value(); }

    /// With none, a missing file fails as on the desktop.
    std::optional<Time> length_of_missing_files = std::chrono::seconds(1);
    std::vector<Playback> movies;

private:
    const EventSource& clock_;
    std::optional<Playback> open_;
    Time end_{0};
};

}  // namespace tessaral::platform
