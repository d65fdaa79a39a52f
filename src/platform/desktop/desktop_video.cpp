/*
 * Keeps a movie's picture and sound in step by measuring both from the moment Play was called.
 */
#include "platform/desktop/desktop_video.h"

#include <algorithm>

#include "platform/game_folder.h"

namespace tessaral::platform {

bool DesktopVideo::Open(const std::string& file) {
    Close();
    movie_ = MovieFile::Open(GamePath(file));
    return movie_ != nullptr;
}

void DesktopVideo::Close() {
    if (!movie_) return;
    // The sound and the display use the movie's own memory, so both must let go before the movie
    // is freed.
    audio_.StopMovieSound();
    display_.ShowMoviePicture(nullptr);
    start_.reset();
    movie_.reset();
}

void DesktopVideo::Play() {
    if (!movie_) return;
    movie_->Rewind();
    audio_.PlayMovieSound(movie_->Sound());
    start_ = clock_.Now();
}

bool DesktopVideo::IsPlaying() const { return start_ && clock_.Now() - *start_ < movie_->Length(); }

void DesktopVideo::Advance() {
    if (start_ && movie_->AdvanceTo(clock_.Now() - *start_)) display_.ShowMoviePicture(&movie_->Picture());
}

Time DesktopVideo::LimitWait(Time deadline) const {
    const std::optional<Time> next = start_ ? movie_->NextPictureTime() : std::nullopt;
    // Picture times count from the start: 240 in a movie started at 1000 gives 1240.
    return next ? std::min(deadline, *start_ + *next) : deadline;
}

}  // namespace tessaral::platform
