// An actor who is being directed: he takes orders, and writes down what they make of each beat.
#pragma once

#include <string>
#include <vector>

#include "tools/data/scenes/choreography.h"

namespace tessaral::tools {

/// A pose that the scene's sprite group lacks is a std::invalid_argument.
class Performer {
public:
    struct State {
        Point feet;
        bool faces_left = false;
        std::string motion = "stand";
    };

    /// He must be able to do everything in each of the costumes; the first is the one that he starts in.
    Performer(const Repertoire& repertoire, int sprite_group, std::vector<std::string> costumes);

    /// Goes on with the present motion.
    void Continue(int beats);
    /// Goes there in the present motion, and stands.
    void Travel(Point destination);

    int Beats() const { return static_cast<int>(track_.shots.size()); }
    const Track& GetTrack() const { return track_; }

    State state;

private:
    void Shoot(int phase);

    const Repertoire* repertoire_;
    int sprite_group_;
    std::vector<std::string> costumes_;
    Track track_;
};

}  // namespace tessaral::tools
