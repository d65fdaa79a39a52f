// How the figures' pictures are arranged. A set is a run of frames of one size; a cell is a set drawn in one look, and
// is an entry of CANMA.JX; a group is the cells that a scene loads.
#pragma once

#include <compare>
#include <optional>
#include <vector>

#include "framework/base/geometry.h"

namespace tessaral {

inline constexpr int kSpriteSetCount = 66;
inline constexpr int kLookCount = 10;
inline constexpr int kSpriteGroupCount = 15;
inline constexpr Point kFigureSize{32, 48};

struct SpriteSet {
    Point size = kFigureSize;
    /// As stored. As many frame numbers again show them mirrored.
    int frames = 4;
};

struct SpriteCell {
    int set = 0;
    int look = 0;

    friend constexpr auto operator<=>(const SpriteCell&, const SpriteCell&) = default;
};

SpriteSet GetSpriteSet(int set);

/// In the order of the archive.
const std::vector<SpriteCell>& AllSpriteCells();
std::optional<int> FindCellNumber(SpriteCell cell);

/// Empty for a number that is no group's.
std::vector<SpriteCell> GetSpriteGroup(int group);

}  // namespace tessaral
