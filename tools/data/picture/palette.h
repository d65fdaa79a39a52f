// Palettes: what the colour numbers of an image are called in the sources, and how they look.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/data/picture/image.h"
#include "ui/drawing/colours.h"

namespace tessaral::tools {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

class Palette {
public:
    /// The 16 named game colours as they are in a season, 0 for spring to 3 for winter.
    static Palette OfSeason(int season = 0);

    /// Adds a colour, or gives an existing number another look and a further name.
    void Define(std::string_view name, ColourNumber number, Rgb look);

    /// Takes the looks from colour `first` on from stored blue-red-green triplets of 4 or 8 bits a component.
    void SetStoredTriplets(std::span<const std::uint8_t> triplets, int component_bits, int first = 0);

    /// The stored form of `count` colours from `first` on.
    std::vector<std::uint8_t> StoredTriplets(int first, int count, int component_bits) const;

    /// A colour by its name, or by its number in decimal; nothing when the palette has no such colour.
    std::optional<ColourNumber> Find(std::string_view name) const;

    /// Black for a number that is not in the palette.
    Rgb Look(ColourNumber number) const { return looks_[number].value_or(Rgb{}); }

private:
    std::map<std::string, ColourNumber, std::less<>> numbers_;
    std::array<std::optional<Rgb>, 256> looks_;
};

}  // namespace tessaral::tools
