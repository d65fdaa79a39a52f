// Shoots the frames of a storyboard.
#pragma once

#include <map>
#include <vector>

#include "tools/data/movies/cel.h"
#include "tools/data/movies/storyboard.h"
#include "tools/data/picture/picture_kit.h"

namespace tessaral::tools {

inline constexpr Point kMovieSize{640, 400};

class Camera {
public:
    /// Renders every layer. The storyboard must outlive the camera.
    Camera(const Storyboard& storyboard, const PictureKit& kit);

    /// Shots dissolve into one another; the movie rises out of black and sinks back into it.
    Cel FrameAt(int time) const;

private:
    /// One pose, at each of the positions between two whole pixels.
    using Shifts = std::vector<Cel>;

    Cel Shoot(const Shot& shot, int time) const;

    const Storyboard& storyboard_;
    std::map<const Layer*, std::vector<Shifts>> poses_;
};

}  // namespace tessaral::tools
