// The opening and ending movies, shown over the middle of the window.
#pragma once

#include <string_view>

namespace tessaral {

struct MovieOptions {
    bool loop = false;
    /// A key or a click ends the movie and its pause. The key stays queued for the screen that follows.
    bool skippable = false;
    /// How long the last picture stays, in tenths of a second; input always shortens this.
    int pause = 0;
};

/// Plays a file of the game folder to its end. One that cannot be opened is reported in a box and passed over.
void PlayMovie(std::string_view name, const MovieOptions& options);

/// Takes a movie off the screen and restores the palette; for leaving the program in the middle of one.
void CloseMovie();

}  // namespace tessaral
