// A kit: the named drawings of some SVG and grid files, which may use one another by name and are rendered exactly
// onto a palette. docs/data/pictures.md describes the sources. Every fault is a DataError with file and line.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/data/picture/drawing.h"
#include "tools/data/picture/image.h"
#include "tools/data/picture/palette.h"

namespace tessaral::tools {

struct PictureSize {
    int width = 0;
    int height = 0;

    bool operator==(const PictureSize&) const = default;
};

/// How a drawing is varied; the same as these two attributes on a <use> element.
struct Variation {
    std::string transform;  ///< "translate(8 4) rotate(30)"
    std::string colours;    ///< "robe=red; hat=hatch(blue, ink)"
};

class PictureKit {
public:
    struct Entry {
        const Drawing* drawing;
        const Drawing* file;  ///< The root element of its file.
    };

    explicit PictureKit(Palette palette = Palette::OfSeason()) : palette_(std::move(palette)) {}
    explicit PictureKit(const std::filesystem::path& path, Palette palette = Palette::OfSeason());
    PictureKit(PictureKit&&) = default;

    /// Adds an .svg or .grid file, or all such files in and below a folder.
    void Add(const std::filesystem::path& path);

    /// Adds a source that is held in memory; the ending of `file` tells its kind.
    void AddText(const std::string& file, std::string_view text);

    bool Has(std::string_view name) const { return entries_.contains(name); }

    /// An unknown name is an error at `wanted_at`.
    const Entry& Find(std::string_view name, const SourcePlace& wanted_at = {}) const;

    /// All names, in the order of the sources.
    const std::vector<std::string>& Names() const { return names_; }

    /// Grids and <svg> elements have a size of their own; other elements have none.
    std::optional<PictureSize> SizeOf(std::string_view name) const;
    const SourcePlace& PlaceOf(std::string_view name) const { return Find(name).drawing->place; }
    const Palette& GetPalette() const { return palette_; }

    /// A drawing at its own size.
    Image Render(std::string_view name, const Variation& variation = {}) const;

    /// A drawing on a clear canvas of the given size.
    Image Render(std::string_view name, int width, int height, const Variation& variation = {}) const;

    /// SVG elements written by composing code, such as "<use href='#horse' x='4'/><use href='#rider'/>". Their own
    /// faults are reported at `source`.
    Image RenderMarkup(std::string_view elements, int width, int height, const SourcePlace& source = {}) const;

private:
    void Register(const std::string& name, const Entry& entry);
    void RegisterTree(const Drawing& drawing, const Drawing& file);

    Palette palette_;
    std::deque<Drawing> files_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<std::string> names_;
};

}  // namespace tessaral::tools
