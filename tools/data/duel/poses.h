// The joints of horse and rider in each frame, and the two riders' looks. docs/data/duels.md describes the source.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/geometry.h"
#include "tools/data/common/data_error.h"

namespace tessaral::tools {

/// Degrees from straight down, forward being positive.
struct Limb {
    int upper = 0;
    int lower = 0;
};

struct Gait {
    Point shift;
    int pitch = 0;
    int neck = 0;
    int tail = 0;
    /// Far hind, far fore, near hind, near fore.
    std::array<Limb, 4> legs;
};

/// Something in the rider's near hand.
struct Held {
    int angle = 0;
    /// From the hand to the point.
    int reach = 0;
    /// The arc, in degrees, that the point has just swept.
    int sweep = 0;
};

struct RiderPose {
    /// None for a horse that faces the viewer.
    std::optional<Gait> gait;
    bool horse_reversed = false;
    bool rider_reversed = false;
    /// Hands and weapon follow the slope of the ground toward the opponent.
    bool aimed = false;
    Point seat;
    int lean = 0;
    Limb leg;
    /// From the hip.
    Point hand;
    Point far_hand;
    std::optional<Held> weapon;
    /// Drawings in the near hand, in the far hand and on the chest; empty for none.
    std::string holds;
    std::string far_holds;
    std::string mark;
    SourcePlace place;
};

struct RiderLook {
    std::string colours;
    std::string weapon;
    std::string head;
    /// The direction to his opponent, in degrees below the level.
    int slope = 0;
};

struct RiderSource {
    RiderLook left;
    RiderLook right;
    std::vector<RiderPose> poses;
};

RiderSource ReadRiderSource(const std::filesystem::path& file);

}  // namespace tessaral::tools
