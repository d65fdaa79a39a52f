// A scene worked out beat by beat: where each actor stands and which frame he shows.
#pragma once

#include <map>
#include <vector>

#include "tools/data/common/data_error.h"
#include "tools/data/scenes/repertoire.h"

namespace tessaral::tools {

struct Shot {
    Point position;  ///< Of the top left corner.
    FrameNumber picture;

    bool operator==(const Shot&) const = default;
};

struct Track {
    int look = 0;
    std::vector<Shot> shots;  ///< One for each beat of the scene.
};

struct Choreography {
    SourcePlace place;
    int number = 0;
    int stage = 0;
    int sprite_group = 0;
    std::vector<Track> tracks;
    /// The events that come before a beat, or after the last.
    std::map<std::size_t, std::vector<int>> events;
};

}  // namespace tessaral::tools
