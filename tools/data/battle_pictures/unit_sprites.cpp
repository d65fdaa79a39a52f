/*
 * Builds a unit's sprite from a small plan picture in which each coloured pixel stands for one
 * figure. The plan is turned to the facing first, while the figures are drawn from separate views,
 * so that they stay upright whichever way the unit faces. The rim and the front mark are added
 * last, over the finished group.
 */
#include "tools/data/battle_pictures/unit_sprites.h"

#include <string>

#include "battle/art/tile_sheet.h"
#include "tools/data/picture/compose.h"

namespace tessaral::tools {
namespace {

// Indexed by the numeric value of `Formation`, so the order must follow that enumeration.
constexpr const char* kPlanNames[kFormationCount] = {
    "unformed",  "awl",  "hook",    "basket", "crane_wing", "fish_scale", "crescent",
    "arrowhead", "yoke", "serpent", "square", "wild_geese", "naval",
};

/// Pixels of the sprite from one mark of a plan to the next.
constexpr int kPlanPitch = 2;

// Relies on the value of a `Facing` being its number of clockwise quarter turns from north.
Image TurnedToFace(const Image& facing_north, Facing facing) {
    return TurnedClockwise(facing_north, static_cast<int>(facing));
}

std::string FigureOfMark(ColourNumber mark) {
    switch (mark) {
        case colour::kRed: return "rider";
        case colour::kTan: return "ship";
        default: return "soldier";
    }
}

// Three drawings serve four facings: the side view looks east and is mirrored for west.
Image DrawFigure(const PictureKit& kit, const std::string& figure, Facing facing) {
    if (facing == Facing::kNorth) return kit.Render(figure + "_back");
    if (facing == Facing::kSouth) return kit.Render(figure + "_front");
    const Image side = kit.Render(figure + "_side");
    return facing == Facing::kEast ? side : Mirrored(side);
}

}  // namespace

Image DrawUnitSprite(const PictureKit& kit, Formation formation, Facing facing) {
    const Image plan = TurnedToFace(kit.Render(std::string("plan_") + kPlanNames[static_cast<int>(formation)]), facing);
    // Centres the marks in the cell. In a cell of 32 pixels, a plan 15 wide spans 14 * 2 = 28
    // pixels, which leaves a margin of 2. The width serves for both directions, so plans should be
    // square.
    const int margin = (kCellPixels - (plan.Width() - 1) * kPlanPitch) / 2;

    Image sprite(kCellPixels, kCellPixels);
    // Rows go from top to bottom, so figures further down overlap those behind them.
    for (int y = 0; y < plan.Height(); ++y) {
        for (int x = 0; x < plan.Width(); ++x) {
            if (plan.At(x, y) == kClear) continue;
            const Image figure = DrawFigure(kit, FigureOfMark(plan.At(x, y)), facing);
            Overlay(sprite, figure, margin + x * kPlanPitch - figure.Width() / 2,
                    margin + y * kPlanPitch - figure.Height() / 2);
        }
    }
    // A pale rim lifts the unit off dark ground.
    sprite = Outlined(sprite, colour::kWhite);
    // Added after the outline, so the mark gets no rim of its own.
    if (formation != Formation::kUnformed) Overlay(sprite, TurnedToFace(kit.Render("front_mark"), facing));
    return sprite;
}

}  // namespace tessaral::tools
