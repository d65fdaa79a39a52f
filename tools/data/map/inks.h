// data/map/inks.toml: the map's own colours. The map is drawn once; a season is the same print in other inks, and the
// 16-colour map is the same print with a pattern in the place of each ink.
#pragma once

#include <array>
#include <map>
#include <string>

#include "framework/base/bytes.h"
#include "tools/data/picture/palette.h"
#include "tools/data/world/field.h"

namespace tessaral::tools {

/// An ink of one step, or a gradation of several.
struct Ink {
    ColourNumber first = 0;
    int steps = 1;

    /// The step at `share` (0 to 1) of the way through.
    ColourNumber At(double share) const;
    bool Holds(ColourNumber colour) const { return colour >= first && colour < first + steps; }
};

class MapInks {
public:
    explicit MapInks(const Field& file);

    const Ink& operator[](const std::string& name) const;

    /// The gradation that begins with this colour, if one does.
    const Ink* GradationFrom(ColourNumber colour) const;

    /// The interface's colours and the inks, by name; a gradation's name stands for its first step.
    const Palette& OfSeason(int season) const { return seasons_.at(static_cast<std::size_t>(season)); }

    /// The contents of PAL256.JX.
    Bytes StoredPalettes() const;

    Image In16Colours(const Image& image) const;

private:
    void Add(const std::string& name, int steps, const Field& looks);

    SourcePlace source_;
    std::array<Palette, 4> seasons_;
    std::map<std::string, Ink> inks_;
    std::map<ColourNumber, Image> patterns_;
};

}  // namespace tessaral::tools
