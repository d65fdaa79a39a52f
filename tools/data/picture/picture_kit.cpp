/*
 * Parses sources into trees of drawings, files them under their names and hands them to
 * RenderDrawing. The trees stay in `files_`, and `entries_` points into them; a deque does not
 * move its elements when it grows, so the pointers hold while more sources are added. Names are
 * looked up when something is rendered, so a drawing may use one from a source that is added
 * later.
 */
#include "tools/data/picture/picture_kit.h"

#include <algorithm>

#include "tools/data/common/files.h"
#include "tools/data/picture/render_drawing.h"

namespace tessaral::tools {

PictureKit::PictureKit(const std::filesystem::path& path, Palette palette) : PictureKit(std::move(palette)) {
    Add(path);
}

void PictureKit::Add(const std::filesystem::path& path) {
    if (!std::filesystem::is_directory(path)) return AddText(path.string(), ReadTextFile(path));

    // In a folder the grids come before the SVG files, and Names() shows them in that order.
    for (const std::string_view extension : {".grid", ".svg"}) {
        for (const auto& file : FindFiles(path, extension)) Add(file);
    }
}

void PictureKit::AddText(const std::string& file, std::string_view text) {
    // A name with any other ending, or none, is read as SVG.
    const bool grids = file.ends_with(".grid");
    const Drawing& root = files_.emplace_back(grids ? ParseGrids(text, file) : ParseSvg(text, file));
    RegisterTree(root, root);

    // A whole file with a size is a picture too, called like the file.
    if (root.attributes.contains("width") && !root.attributes.contains("id")) {
        // "people/horse.svg" gives the name "horse". The root of a grid file has no width, so this
        // does not apply to it.
        Register(std::filesystem::path(file).stem().string(), {&root, &root});
    }
}

void PictureKit::Register(const std::string& name, const Entry& entry) {
    // `emplace` leaves an existing entry as it is, so PlaceOf still finds the first drawing for
    // the message.
    if (!entries_.emplace(name, entry).second) {
        throw DataError(entry.drawing->place, '"' + name + "\" is already the name of " + PlaceOf(name).Describe());
    }
    names_.push_back(name);
}

void PictureKit::RegisterTree(const Drawing& drawing, const Drawing& file) {
    if (drawing.attributes.contains("id")) Register(drawing.attributes.at("id"), {&drawing, &file});
    for (const Drawing& child : drawing.children) RegisterTree(child, file);
}

const PictureKit::Entry& PictureKit::Find(std::string_view name, const SourcePlace& wanted_at) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) throw DataError(wanted_at, "no drawing is called \"" + std::string(name) + '"');
    return found->second;
}

std::optional<PictureSize> PictureKit::SizeOf(std::string_view name) const {
    const Drawing& drawing = *Find(name).drawing;
    const PictureSize size{static_cast<int>(drawing.Number("width", 0)), static_cast<int>(drawing.Number("height", 0))};
    // A missing width or height counts as 0 and so as no size.
    if (drawing.tag != "svg" || size.width <= 0 || size.height <= 0) return std::nullopt;
    return size;
}

Image PictureKit::Render(std::string_view name, const Variation& variation) const {
    const std::optional<PictureSize> size = SizeOf(name);
    if (!size) throw DataError(PlaceOf(name), '"' + std::string(name) + "\" has no size of its own");
    return Render(name, size->width, size->height, variation);
}

Image PictureKit::Render(std::string_view name, int width, int height, const Variation& variation) const {
    // Going through a <use> element gives a variation from code the same treatment as one written
    // in a source.
    const Drawing use{.tag = "use",
                      .attributes = {{"href", '#' + std::string(name)},
                                     {"transform", variation.transform},
                                     {"colours", variation.colours}},
                      .place = PlaceOf(name)};
    return RenderDrawing(*this, use, width, height);
}

Image PictureKit::RenderMarkup(std::string_view elements, int width, int height, const SourcePlace& source) const {
    // Blank lines bring the markup to the line of its source.
    const std::string lines_before(static_cast<std::size_t>(std::max(source.line - 1, 0)), '\n');
    // The <g> gives the elements one root. Ids inside the markup are not registered in the kit.
    return RenderDrawing(*this, ParseSvg(lines_before + "<g>" + std::string(elements) + "</g>", source.file), width,
                         height);
}

}  // namespace tessaral::tools
