/*
 * Walks a tree of drawings and returns plain SVG text for each element, while a Scope carries
 * paints, file and depth of use downwards. Element deals with colours and repeats, Haloed with the
 * halo, Single with attributes and position, and Contents with what is inside a container, from
 * where the walk goes on. Clip paths and paint codes gather in the writer on the side, so the
 * elements must be written before the final document is put together.
 */
#include "tools/data/picture/render_drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/data/picture/lettering.h"
#include "tools/data/picture/paint.h"
#include "tools/data/picture/rasterise.h"

namespace tessaral::tools {
namespace {

constexpr std::string_view kShapes[] = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
constexpr std::string_view kUndrawn[] = {"defs", "clipPath", "title", "desc", "metadata"};
/// These would blend colours or hide paints from us.
constexpr std::string_view kRefused[] = {"style",          "class",  "opacity", "fill-opacity",
                                         "stroke-opacity", "filter", "mask"};
/// Attributes that a file's root hands down to the file's drawings wherever they are used.
constexpr std::string_view kHandedDown[] = {"fill",           "fill-rule",       "stroke",     "stroke-width",
                                            "stroke-linecap", "stroke-linejoin", "paint-order"};
/// Attributes of a container that are ours, or that the containers' own code writes.
constexpr std::string_view kNotCopied[] = {"id", "href", "colours", "repeat", "step", "transform", "viewBox"};
// Counts uses and clips nested in one another, not their total. The 41st level is taken for a
// drawing that uses itself.
constexpr int kDeepestUse = 40;

bool IsOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// An empty value writes no attribute at all, so the element inherits it.
std::string Attribute(std::string_view name, std::string_view value) {
    return value.empty() ? "" : ' ' + std::string(name) + "='" + std::string(value) + '\'';
}

std::string Translation(double x, double y) {
    return " translate(" + std::to_string(x) + ' ' + std::to_string(y) + ')';
}

/// What is inside "word(...)"; nothing for any other text.
std::optional<std::string_view> Argument(std::string_view text, std::string_view word_and_bracket) {
    if (!text.starts_with(word_and_bracket) || !text.ends_with(')')) return std::nullopt;
    // "tile(brick)" with "tile(" gives "brick". The word ends in a bracket other than the one the
    // text ends in, so the length cannot fall below zero.
    return text.substr(word_and_bracket.size(), text.size() - word_and_bracket.size() - 1);
}

/// What an element inherits from the elements that contain or use it.
struct Scope {
    // Names given by `colours`, which go before those of the palette.
    std::map<std::string, Image, std::less<>> paints;
    // The root of the file the walk is in; null until a drawing of the kit is entered.
    const Drawing* file = nullptr;
    int uses = 0;
    std::optional<Image> only_paint;  ///< Replaces every paint, in a silhouette.
};

class PlainSvgWriter {
public:
    explicit PlainSvgWriter(const PictureKit& kit) : kit_(kit) {}

    Image Render(const Drawing& drawing, int width, int height) {
        // This replaces SVG's default fill, black, which is not a code and would be refused by the
        // rasteriser.
        const std::string ink = rasteriser_.CodeOf(Image(1, 1, colour::kInk));
        // Writing the elements fills `clips_`, which the next statement reads.
        const std::string elements = Element(drawing, {});
        return rasteriser_.Draw("<defs>" + clips_ + "</defs><g fill='" + ink + "'>" + elements + "</g>", width, height,
                                drawing.place);
    }

private:
    Image Paint(std::string_view text, const Scope& scope, const SourcePlace& place) const {
        if (scope.only_paint) return *scope.only_paint;
        // A tile is tried first, then the scope, then the palette, so colours="red=blue" makes red
        // mean blue inside the element.
        const auto names = [&](std::string_view name) -> std::optional<Image> {
            // The tile is rendered by a writer of its own and does not see the names of this
            // scope.
            if (const auto tile = Argument(name, "tile(")) return kit_.Render(*tile);
            if (const auto given = scope.paints.find(name); given != scope.paints.end()) return given->second;
            if (const auto number = kit_.GetPalette().Find(name)) return Image(1, 1, *number);
            return std::nullopt;
        };
        return ParsePaint(text, names, place);
    }

    /// The scope with the names of the element's `colours`. A file's are only defaults.
    Scope WithColours(const Scope& outer, const Drawing& drawing) const {
        // Follow puts the file into the scope before it calls this, so that its root is recognised
        // here.
        const bool defaults = &drawing == outer.file;
        Scope inner = outer;
        for (std::string_view rest = drawing.Attribute("colours"); !Trimmed(rest).empty();) {
            const std::string_view pair = rest.substr(0, rest.find(';'));
            // From "robe=red; hat=blue" this takes nine characters, the pair and its semicolon.
            // The last pair may have no semicolon, hence the minimum.
            rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
            const std::size_t equals = pair.find('=');
            if (equals == std::string_view::npos) throw DataError(drawing.place, "write: colours=\"name=paint; ...\"");
            const std::string name(Trimmed(pair.substr(0, equals)));
            // A paint given by the user of a file wins over the file's default.
            if (defaults && inner.paints.contains(name)) continue;
            // An element's paints are read in the outer scope, so "red=blue; blue=red" swaps the
            // two. A file's defaults are read in the inner one, so a later default can build on an
            // earlier one or on a name given from outside.
            inner.paints[name] = Paint(pair.substr(equals + 1), defaults ? inner : outer, drawing.place);
        }
        return inner;
    }

    std::string Value(const Drawing& drawing, std::string_view name, const Scope& scope) {
        const std::string_view value = drawing.Attribute(name);
        // These stay as they are even in a silhouette, so an unfilled shape keeps its hole.
        if (value.empty() || value == "none" || value == "currentColor") return std::string(value);
        if (name == "fill" || name == "stroke" || name == "color") {
            return rasteriser_.CodeOf(Paint(value, scope, drawing.place));
        }
        return name == "clip-path" ? Clip(drawing, scope) : std::string(value);
    }

    std::string Attributes(const Drawing& drawing, const Scope& scope) {
        std::string written;
        for (const auto& [name, value] : drawing.attributes) {
            if (IsOneOf(name, kRefused)) throw DataError(drawing.place, name + " cannot be used in a picture");
            // Attributes left out here are either for the writer alone or are written by Single
            // and Framed in their own way.
            if (!IsOneOf(name, kNotCopied)) written += Attribute(name, Value(drawing, name, scope));
        }
        return written;
    }

    /// Writes the clip path that the element names, which may be a <clipPath> or any shape, and refers to it.
    std::string Clip(const Drawing& drawing, Scope scope) {
        const auto name = Argument(drawing.Attribute("clip-path"), "url(#");
        if (!name) throw DataError(drawing.place, "write: clip-path=\"url(#name)\"");
        // The scope is a copy, so moving it into the clip's file does not affect the element being
        // clipped.
        const PictureKit::Entry& clip = Follow(*name, drawing, scope);
        // Element writes nothing for a <clipPath>, so its children are written directly.
        const std::string shapes =
            clip.drawing->tag == "clipPath" ? Children(*clip.drawing, scope) : Element(*clip.drawing, scope);
        // The length of `clips_` grows with each clip and so makes a unique id. It must be read
        // after the shapes are written, because they may add clips of their own.
        const std::string id = "clip" + std::to_string(clips_.size());
        clips_ += "<clipPath id='" + id + "'>" + shapes + "</clipPath>";
        return "url(#" + id + ')';
    }

    /// Finds a drawing and moves the scope into its file.
    const PictureKit::Entry& Follow(std::string_view name, const Drawing& user, Scope& scope) const {
        if (++scope.uses > kDeepestUse) throw DataError(user.place, '"' + std::string(name) + "\" uses itself");
        const PictureKit::Entry& entry = kit_.Find(name, user.place);
        // Defaults are added only on entering another file; within one file the scope goes on as
        // it is. The exchange comes first because WithColours compares the drawing with
        // `scope.file`.
        if (std::exchange(scope.file, entry.file) != entry.file) scope = WithColours(scope, *entry.file);
        return entry;
    }

    std::string Used(const Drawing& use, const Scope& outer) {
        const std::string_view link = use.Attribute("href");
        Scope scope = outer;
        // "#horse" and "people.svg#horse" both give "horse". Without a '#' the position wraps
        // round to 0 and the whole text is the name.
        const PictureKit::Entry& target = Follow(link.substr(link.find('#') + 1), use, scope);
        // Within one file there is nothing new to hand down.
        if (scope.file == outer.file) return Element(*target.drawing, scope);

        std::string group = "<g";
        for (const std::string_view name : kHandedDown) {
            // The <use> has written its own attributes on the group around this one, and an inner
            // group would override them.
            if (!use.attributes.contains(name)) group += Attribute(name, Value(*target.file, name, scope));
        }
        return group + '>' + Element(*target.drawing, scope) + "</g>";
    }

    std::string Children(const Drawing& drawing, const Scope& scope) {
        std::string written;
        for (const Drawing& child : drawing.children) written += Element(child, scope);
        return written;
    }

    /// An <svg> is a picture with a size, beyond which it draws nothing, and perhaps with coordinates of its own.
    std::string Framed(const Drawing& picture, const Scope& scope) {
        // Without a width there is no frame to clip to, so the element acts as a plain group.
        if (!picture.attributes.contains("width")) return Children(picture, scope);
        return "<svg" + Attribute("width", picture.Attribute("width")) +
               Attribute("height", picture.Attribute("height")) + Attribute("viewBox", picture.Attribute("viewBox")) +
               '>' + Children(picture, scope) + "</svg>";
    }

    std::string Lettering(const Drawing& caption, const Scope& scope) {
        // The caption's own attribute comes first, then that of the file's root. Markup from
        // memory may have no file, and then the default applies.
        const auto giver_of = [&](std::string_view name) -> const Drawing& {
            return caption.attributes.contains(name) || scope.file == nullptr ? caption : *scope.file;
        };
        const double gap = giver_of("gap").Number("gap", 0);
        BrushLine line;
        // With a size the text is written by brush; without one it is set in pixel letters, whose
        // gap is a whole number.
        if (caption.attributes.contains("size")) {
            line = BrushWriting(caption.text, caption.Number("size", 0), gap, caption.Attribute("direction") == "down",
                                caption.place);
        } else {
            const CaptionStyle style{caption.Attribute("weight") == "bold", static_cast<int>(gap)};
            // Ink only marks the pixels of the letters here; the paint comes from the fill of the
            // path.
            const Image pixels = Caption(caption.text, colour::kInk, style, caption.place);
            line = {PathOfPixels(pixels, colour::kInk), static_cast<double>(pixels.Width())};
        }
        const std::string_view anchor = caption.Attribute("anchor");
        // Half a width is rounded down to keep pixel letters on whole pixels: a width of 7 moves
        // them 3 to the left.
        const double left = anchor == "middle" ? std::floor(line.width / 2) : anchor == "end" ? line.width : 0;
        const auto letters = [&](double shift, std::string_view fill) {
            // The caption's own stroke is already on the group around it and is inherited. Without
            // one, "none" keeps out a stroke handed down from elsewhere. Painting the stroke first
            // leaves the fill on top.
            return "<path paint-order='stroke'" +
                   Attribute("stroke", caption.attributes.contains("stroke") ? "" : "none") + Attribute("fill", fill) +
                   Attribute("transform", Translation(shift - left, shift)) + Attribute("d", line.path) + "/>";
        };
        const std::string_view shadow = giver_of("shadow").Attribute("shadow", "none");
        if (shadow == "none") return letters(0, "");
        // The shadow lies one pixel right and down, and is written first so that the letters cover
        // it. In a silhouette Paint gives it the halo's colour too.
        return letters(1, rasteriser_.CodeOf(Paint(shadow, scope, caption.place))) + letters(0, "");
    }

    std::string Contents(const Drawing& drawing, const Scope& scope) {
        if (drawing.tag == "g") return Children(drawing, scope);
        if (drawing.tag == "use") return Used(drawing, scope);
        if (drawing.tag == "svg") return Framed(drawing, scope);
        if (drawing.tag == "caption") return Lettering(drawing, scope);
        throw DataError(drawing.place, '<' + drawing.tag + "> cannot be used in a picture");
    }

    std::string Single(const Drawing& drawing, const Scope& scope) {
        const std::string attributes = Attributes(drawing, scope);
        std::string transform(drawing.Attribute("transform"));
        // Shapes keep x and y as attributes of their own.
        if (IsOneOf(drawing.tag, kShapes))
            return '<' + drawing.tag + attributes + Attribute("transform", transform) + "/>";

        // Containers become groups, which have no position, so x and y turn into a shift. It
        // follows the transform and is therefore measured in the transformed coordinates.
        transform += Translation(drawing.Number("x", 0), drawing.Number("y", 0));
        return "<g" + attributes + Attribute("transform", transform) + '>' + Contents(drawing, scope) + "</g>";
    }

    /// The element over four silhouettes of itself, each one pixel to a side.
    std::string Haloed(const Drawing& drawing, const Scope& scope) {
        if (!drawing.attributes.contains("halo")) return Single(drawing, scope);
        Scope flat = scope;
        // A halo inside a silhouette keeps the outer one's paint, so the silhouette stays in one
        // colour.
        if (!flat.only_paint) flat.only_paint = Paint(drawing.Attribute("halo"), scope, drawing.place);
        const std::string silhouette = Single(drawing, flat);
        // Parts without a fill would otherwise inherit one from outside the halo, such as the ink
        // of the whole document.
        std::string halo = "<g" + Attribute("fill", rasteriser_.CodeOf(*flat.only_paint)) + '>';
        // The shifts lie outside the element's own transform, which therefore cannot scale or turn
        // them.
        for (const char* shift : {"translate(-1 0)", "translate(1 0)", "translate(0 -1)", "translate(0 1)"}) {
            halo += "<g" + Attribute("transform", shift) + '>' + silhouette + "</g>";
        }
        return halo + "</g>" + Single(drawing, scope);
    }

    std::string Element(const Drawing& drawing, const Scope& scope) {
        if (IsOneOf(drawing.tag, kUndrawn)) return "";
        // The names are added before the halo is drawn, so `halo` may use them as well.
        const std::string single = drawing.attributes.contains("colours") ? Haloed(drawing, WithColours(scope, drawing))
                                                                          : Haloed(drawing, scope);
        std::string copies = single;
        std::string steps;
        // The count includes the original: repeat="3" with step="translate(8 0)" adds copies at 8
        // and 16, as the steps add up. A copy contains the whole element with its halo and lies
        // over the ones before it.
        for (int copy = 1; copy < drawing.Number("repeat", 1); ++copy) {
            steps += ' ' + std::string(drawing.Attribute("step"));
            copies += "<g" + Attribute("transform", steps) + '>' + single + "</g>";
        }
        return copies;
    }

    const PictureKit& kit_;
    Rasteriser rasteriser_;
    // The definitions written so far, which Render puts in front of the elements.
    std::string clips_;
};

}  // namespace

Image RenderDrawing(const PictureKit& kit, const Drawing& drawing, int width, int height) {
    // A new writer for each call, so codes and clips start empty, even when a tile is rendered in
    // the middle of another drawing.
    return PlainSvgWriter(kit).Render(drawing, width, height);
}

}  // namespace tessaral::tools
