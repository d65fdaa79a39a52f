/*
 * Builds the paintings' kit on the ending's palette. The inks are numbered in the order of their
 * table, each taking one number per shade, and an ink with several shades also becomes an SVG
 * drawing that the kit can use by name.
 */
#include "tools/data/paintings/ending_kit.h"

#include <string>

#include "app/ending_palette.h"

namespace tessaral::tools {
namespace {

/// Each band reaches to the bottom, so that no seam opens between two.
std::string DrawWash(const EndingInk& wash, int first_number) {
    std::string bands;
    for (int shade = 0; shade < wash.shades; ++shade) {
        // With 4 shades the bands start at 0, 0.25, 0.5 and 0.75, each painted over the lower part
        // of the one before.
        const double top = static_cast<double>(shade) / wash.shades;
        bands +=
            "<path d='M0 " + std::to_string(top) + " H1 V1 H0Z' fill='" + std::to_string(first_number + shade) + "'/>";
    }
    return "<g id='" + std::string(wash.name) + "' stroke='none'>" + bands + "</g>";
}

}  // namespace

PictureKit LoadEndingKit(const std::filesystem::path& data_folder) {
    constexpr int kComponentBits = 8;
    Palette palette = Palette::OfSeason();
    palette.SetStoredTriplets(kEndingPalette, kComponentBits);

    std::string washes;
    int first_number = kFirstEndingInk;
    for (const EndingInk& ink : kEndingInks) {
        const auto number = static_cast<ColourNumber>(first_number);
        // The colour itself is already in the palette; this only adds the name.
        palette.Define(ink.name, number, palette.Look(number));
        if (ink.shades > 1) washes += DrawWash(ink, first_number);
        first_number += ink.shades;
    }

    PictureKit kit(data_folder / "pictures/paintings", palette);
    kit.AddText("washes.svg", "<svg xmlns='http://www.w3.org/2000/svg'>" + washes + "</svg>");
    return kit;
}

}  // namespace tessaral::tools
