// What a movie shows and when, as docs/data/paintings.md describes it. Times are milliseconds from its start.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/base/geometry.h"
#include "tools/data/common/data_error.h"

namespace tessaral::tools {

/// A picture, or a row of copies of it, that slides at an even speed for the length of its shot.
struct Layer {
    std::vector<std::string> poses;  ///< Drawings shown in turn.
    int pace = 0;                    ///< How long each pose is held.
    std::string colours;
    double scale = 1;
    Point from;
    Point to;
    int copies = 1;
    Point spacing;
    int appears = 0;  ///< When it begins to fade in; 0 if it is there all along.
    SourcePlace place;
};

struct Shot {
    int start = 0;
    int end = 0;
    std::vector<Layer> layers;  ///< From back to front.
};

struct Storyboard {
    std::string score;  ///< Below the data folder.
    std::vector<Shot> shots;

    int Length() const { return shots.back().end; }
};

/// Throws DataError.
Storyboard ReadStoryboard(const std::filesystem::path& path);

}  // namespace tessaral::tools
