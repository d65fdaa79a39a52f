// Plays a movie by the clock, so that it comes to its end whatever becomes of its pictures and its sound.
#pragma once

#include "platform/desktop/desktop_audio.h"
#include "platform/desktop/desktop_display.h"
#include "platform/desktop/movie_file.h"
#include "platform/video.h"

namespace tessaral::platform {

class DesktopVideo final : public Video {
public:
    DesktopVideo(const EventSource& clock, DesktopDisplay& display, DesktopAudio& audio)
        : clock_(clock), display_(display), audio_(audio) {}
    ~DesktopVideo() override { Close(); }

    bool Open(const std::string& file) override;
    void Close() override;
    void Play() override;
    bool IsPlaying() const override;

    /// Shows the picture that is due.
    void Advance();
    /// `deadline`, or the time of the next picture if that comes first.
    Time LimitWait(Time deadline) const;

private:
    const EventSource& clock_;
    DesktopDisplay& display_;
    DesktopAudio& audio_;
    std::unique_ptr<MovieFile> movie_;
    /// Set only while there is a movie.
    std::optional<Time> start_;
};

}  // namespace tessaral::platform
