// Movie files of the game folder, shown at their own size over the middle of the main window.
#pragma once

#include <string>

#include "platform/events.h"

namespace tessaral::platform {

class Video {
public:
    virtual ~Video() = default;

    virtual bool Open(const std::string& file) = 0;
    virtual void Close() = 0;

    /// Plays the open movie from its start, for as long as events are collected. The last picture stays until Close.
    virtual void Play() = 0;
    /// Also false once the movie has turned out to be unplayable.
    virtual bool IsPlaying() const = 0;
};

}  // namespace tessaral::platform
