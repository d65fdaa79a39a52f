// What the actors can do: which costume and pose each frame of each cell shows, and the motions made of poses.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/data/world/field.h"
#include "ui/scenes/sprite_sets.h"

namespace tessaral::tools {

struct CellContent {
    std::string costume;
    std::vector<std::string> poses;  ///< One for each frame.
};

/// Poses that follow each other round and round, one a beat.
struct Motion {
    std::vector<std::string> poses;
    int pace = 8;  ///< Pixels a beat, when it takes an actor somewhere.
};

struct FrameNumber {
    int set = 0;
    int frame = 0;

    bool operator==(const FrameNumber&) const = default;
};

class Repertoire {
public:
    /// From data/scenes/cells.toml.
    explicit Repertoire(const Field& source);

    const CellContent& ContentOf(SpriteCell cell) const { return cells_.at(cell); }

    /// The look in which a costume is kept.
    std::optional<int> LookOf(const std::string& costume) const;
    /// A name that is no motion's is a pose that is held.
    Motion MotionNamed(const std::string& name) const;

    /// A frame that the group loads, and that shows the pose in each of the costumes.
    std::optional<FrameNumber> FindFrame(int group, const std::vector<std::string>& costumes,
                                         const std::string& pose) const;

private:
    void ReadCells(const Field& row);

    std::map<std::string, int> looks_;
    std::map<SpriteCell, CellContent> cells_;
    std::map<std::string, Motion> motions_;
    std::vector<std::vector<SpriteCell>> groups_;
};

}  // namespace tessaral::tools
