// The nine places in which scenes play, and the parts of each that figures can pass behind.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "framework/base/geometry.h"

namespace tessaral {

/// Where a foreground object meets the ground, from its rectangle's corner.
struct DepthLine {
    Point from;
    Point to;
};

struct Occluder {
    int mask_entry = 0;  ///< In CANMB.JX.
    Rect place;
    std::optional<DepthLine> depth;  ///< Without one it is in front of everybody.

    /// Whether it covers a figure with this rectangle. Beyond the ends of its depth line it covers nobody.
    constexpr bool IsInFrontOf(const Rect& figure) const {
        if (!depth) return true;
        const Point from = place.Position() + depth->from;
        const Point to = place.Position() + depth->to;
        if (figure.x < from.x || figure.x > to.x) return false;
        return figure.Bottom() - 1 < (figure.x - from.x) * (to.y - from.y) / (to.x - from.x) + from.y;
    }
};

struct Stage {
    std::string_view name;  ///< In the scene sources.
    Point size;
    int occluder_count = 0;
    std::array<Occluder, 2> occluders{};

    constexpr std::span<const Occluder> Occluders() const { return std::span(occluders).first(occluder_count); }
};

inline constexpr Point kSmallStage{256, 208};
inline constexpr Point kLargeStage{400, 256};

/// A stage's number is also the entry of its background in CANMB.JX.
inline constexpr std::array<Stage, 9> kStages = {{
    {"village", kSmallStage, 1, {{{9, {96, 92, 56, 48}, DepthLine{{0, 26}, {40, 46}}}}}},
    {"hut", kSmallStage, 1, {{{10, {144, 144, 112, 64}, std::nullopt}}}},
    {"road", kSmallStage, 1, {{{11, {0, 0, 256, 208}, DepthLine{{0, 208}, {96, 160}}}}}},
    {"wall", kSmallStage, 1, {{{12, {0, 0, 176, 160}, DepthLine{{-32, 208}, {176, 104}}}}}},
    {"room", kSmallStage, 2, {{{13, {0, 0, 88, 208}, std::nullopt}, {14, {88, 160, 168, 48}, std::nullopt}}}},
    {"market", kSmallStage, 1, {{{15, {120, 152, 136, 56}, std::nullopt}}}},
    {"camp",
     kSmallStage,
     2,
     {{{16, {0, 88, 88, 80}, DepthLine{{0, 76}, {88, 32}}},
       {17, {104, 88, 152, 112}, DepthLine{{0, 32}, {152, 108}}}}}},
    {"palace", kLargeStage},
    {"hall", kLargeStage},
}};

}  // namespace tessaral
