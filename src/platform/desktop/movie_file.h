// A movie read through FFmpeg's libraries. Our movies are short, so the whole file is read at once: the sound is
// decoded then, the pictures as their time comes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/bitmap.h"
#include "platform/events.h"

namespace tessaral::platform {

class MovieFile {
public:
    /// Null when the file holds no pictures that can be decoded.
    static std::unique_ptr<MovieFile> Open(const std::string& path);
    virtual ~MovieFile() = default;

    virtual Time Length() const = 0;
    /// In the form that DesktopAudio plays; empty for a silent movie.
    virtual std::span<std::int16_t> Sound() = 0;
    virtual const Bitmap& Picture() const = 0;

    virtual void Rewind() = 0;
    /// Brings the picture up to that moment of the movie; true when it has changed.
    virtual bool AdvanceTo(Time position) = 0;
    /// Nothing after the last picture.
    virtual std::optional<Time> NextPictureTime() const = 0;
};

}  // namespace tessaral::platform
