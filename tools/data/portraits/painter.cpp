/*
 * Draws a figure from back to front on one canvas, in materials. The view decides the projections
 * once, and both sideways views are painted looking left; SetOnGround mirrors the finished picture
 * when the sitter looks right. Layers fill the whole portrait and are outlined and shaded before
 * they are laid, while small pixel grids for eyes, brows, nose, mouth and moustache are placed
 * about the middle of the head. Drawings come from Pieces, which keeps them, so they are copied
 * before they are changed.
 */
#include "tools/data/portraits/painter.h"

#include <algorithm>
#include <initializer_list>

#include "tools/data/picture/compose.h"
#include "tools/data/portraits/materials.h"

namespace tessaral::tools {
namespace {

// The rows on which the pixel grids begin.
constexpr int kBrowRow = 26;
constexpr int kEyeRow = 33;
constexpr int kNoseRow = 36;
constexpr int kMoustacheRow = 47;
constexpr int kMouthRow = 51;

/// What a grid loses, counted from the middle of the face, on the side that is turned away.
constexpr int kForeshortenedColumns[] = {2, 8, 11};

// The projections and ear position for one way of facing. The head's middle is also the axis about
// which the pixel grids are placed.
struct View {
    bool turned;
    Projection body;
    Projection head;
    Projection beard;
    Projection skin;
    int ear;  ///< The column at which the right-hand ear joins the head.
};

constexpr View kFront{.turned = false, .body = {}, .head = {}, .beard = {}, .skin = {}, .ear = 47};
// The middle of the head moves left from 32 to 27. A point drawn 10 to the left of the axis then
// lands at 27 - 7.6 = 19.4, and one drawn 10 to the right at 27 + 12.6 = 39.6.
constexpr View kTurned{.turned = true,
                       .body = {30, 0.9, 1.15},
                       .head = {27, 0.76, 1.26},
                       .beard = {27, 0.76, 1.2},
                       .skin = {27, 0.8, 1},
                       .ear = 46};

/// The position of the slot's choice among `names`.
int IndexOf(const Recipe& recipe, std::string_view slot, std::initializer_list<std::string_view> names) {
    // An unfilled slot reads as "none", which is an error here unless it is listed. So every
    // recipe that is painted must fill view, spacing and length.
    const Choice& choice = recipe.Of(slot);
    const auto found = std::find(names.begin(), names.end(), choice.name);
    if (found == names.end()) throw DataError(choice.place, choice.name + " is no " + std::string(slot));
    return static_cast<int>(found - names.begin());
}

// The kept columns close up towards the middle of the face: column 3 moves to 2, and column 9 to
// 7. The image keeps its width, so the columns left over lie at the outer end and the inner edge
// stays where PaintHalves expects it.
Image Foreshortened(const Image& half) {
    Image narrow(half.Width(), half.Height());
    int kept = 0;
    for (int x = 0; x < half.Width(); ++x) {
        if (std::count(std::begin(kForeshortenedColumns), std::end(kForeshortenedColumns), x) != 0) continue;
        Paste(narrow, Cropped(half, x, 0, 1, half.Height()), kept++);
    }
    return narrow;
}

/// A line around the layer wherever it has none yet.
Image Edged(const Image& layer, ColourNumber line) {
    // Lines already drawn are taken away first, so that the new outline falls on them and does not
    // run around them as a second line. Overlaying the layer afterwards brings its inner lines
    // back.
    Image edged = Outlined(Recoloured(layer, {{line, kClear}, {colour::kInk, kClear}}), line);
    Overlay(edged, layer);
    return edged;
}

/// The light comes from the left, so a band of `depth` pixels along the right edge is in shade.
Image Rounded(const Image& layer, int depth) {
    return MakeImage(layer.Width(), layer.Height(), [&](int x, int y) {
        // With depth 3 and a shape that ends at column 40, columns 38 to 40 find a clear pixel
        // three to the right and are darkened. A shape that runs off the picture gets no shade
        // there, since the edge of the picture is not an edge of the shape.
        const bool shaded = layer.Contains(x + depth, y) && layer.At(x + depth, y) == kClear;
        return shaded ? Darker(layer.At(x, y)) : layer.At(x, y);
    });
}

class Painter {
public:
    // The view must be set before the face, which depends on it, so the order of the members
    // matters. The face is only moved, not stretched, because it has a drawing of its own for the
    // turned head.
    Painter(const Recipe& recipe, Pieces& pieces)
        : recipe_(recipe),
          pieces_(pieces),
          view_(IndexOf(recipe, "view", {"front", "left", "right"}) == 0 ? kFront : kTurned),
          face_(pieces.Layer(Name("face", view_.turned ? "_turned" : ""), {view_.head.middle})) {}

    // The order of the calls is the depth of the picture: backs of prop, hair and hat, then dress,
    // head, hair, beard, hat and ornament. The brows come after hair and hat so that these do not
    // cover them, and the front of the prop covers everything.
    Image Paint() {
        Lay(Edged(pieces_.Layer(Name("prop", "_back"), {}), colour::kInk));
        Lay(Hairy(pieces_.Layer(Name("hair", "_back"), {})));
        Lay(Solid(pieces_.Layer(Name("hat", "_back"), {})));
        Lay(Solid(pieces_.Layer(Name("dress"), view_.body)));
        PaintHead();
        Lay(BehindFarCheek(Hairy(pieces_.Layer(Name("hair"), view_.head))), 1);
        PaintBeardAndMouth();
        Lay(BehindFarCheek(Solid(pieces_.Layer(Name("hat"), view_.head))), 2);
        Lay(BehindFarCheek(Edged(pieces_.Layer(Name("ornament"), view_.head), colour::kInk)));
        PaintPair(pieces_.Grid(Name("brows")), 1 + Spacing(), kBrowRow, canvas_);
        Lay(Edged(pieces_.Layer(Name("prop"), {}), colour::kInk));
        return canvas_;
    }

private:
    std::string Name(const std::string& slot, const std::string& ending = "") const {
        return pieces_.Find(recipe_, slot, ending);
    }
    int Spacing() const { return IndexOf(recipe_, "spacing", {"close", "wide"}); }
    /// How far nose and mouth lie below their usual rows.
    int Drop() const { return IndexOf(recipe_, "length", {"short", "even", "long"}) - 1; }

    // Shading comes before the outline, for it looks for clear pixels beside the shape and the
    // outline would fill them.
    static Image Solid(const Image& layer) { return Edged(Rounded(layer, 3), colour::kInk); }
    Image Hairy(const Image& layer) const { return Edged(layer, pieces_.Colour("hair_dark")); }

    /// Adds a layer, whose shadow reaches `shadow` rows down over what is already there.
    void Lay(const Image& layer, int shadow = 0) {
        // The shadow is drawn before the layer, so that a layer never darkens itself. A shadow of
        // 4 falls four rows down and two columns to the right, away from the light; one of 1 falls
        // straight down, since 1 / 2 is 0. Where shadows overlap, each takes the tone one step
        // darker until the darkest is reached.
        if (shadow != 0) {
            canvas_ = MakeImage(kPortraitWidth, kPortraitHeight, [&](int x, int y) {
                return layer.At(x - shadow / 2, y - shadow) != kClear ? Darker(canvas_.At(x, y)) : canvas_.At(x, y);
            });
        }
        Overlay(canvas_, layer);
    }

    /// On a turned head, whatever hangs beside the far cheek is hidden by it.
    Image BehindFarCheek(const Image& layer) const {
        constexpr int kTempleRow = 30;
        constexpr int kNoseReach = 4;
        return MakeImage(kPortraitWidth, kPortraitHeight, [&](int x, int y) {
            // With the middle at 27 this clears face pixels left of column 23, from row 30 down.
            // Above that row hair and hat still lie over the forehead, and outside the face they
            // stay visible.
            const bool hidden =
                view_.turned && y >= kTempleRow && x < view_.head.middle - kNoseReach && face_.At(x, y) != kClear;
            return hidden ? kClear : layer.At(x, y);
        });
    }

    /// Both grids run outward from the middle of the face, and begin `gap` pixels from it.
    void PaintHalves(const Image& left, const Image& right, int gap, int row, Image& target) const {
        // The grid for the far side is mirrored, so its inner edge ends `gap` pixels before the
        // middle. From the front, with the middle at 32, a gap of 2 and halves 10 wide, the right
        // one covers columns 34 to 43 and the left one 20 to 29. On a turned head the far gap is
        // at most 2, so wide spacing moves only the near half.
        Overlay(target, right, view_.head.middle + gap, row);
        const Image far = Mirrored(view_.turned ? Foreshortened(left) : left);
        const int far_gap = view_.turned ? std::min(gap, 2) : gap;
        Overlay(target, far, view_.head.middle - far_gap - far.Width(), row);
    }

    void PaintPair(const Image& half, int gap, int row, Image& target) const {
        PaintHalves(half, half, gap, row, target);
    }

    void PaintHead() {
        // The features are gathered on a picture of their own so that they can be cut to the shape
        // of the face. They are added after the face is rounded, and so keep their own tones in
        // the shaded band.
        Image features(kPortraitWidth, kPortraitHeight);
        Overlay(features, pieces_.Layer(Name("lines"), view_.skin));
        PaintPair(pieces_.Grid(Name("eyes")), 2 + Spacing(), kEyeRow, features);
        const Image& nose = pieces_.Grid(Name("nose", view_.turned ? "_turned" : ""));
        Overlay(features, nose, view_.head.middle - nose.Width() / 2, kNoseRow + Drop());
        Overlay(features, pieces_.Layer(Name("mark"), view_.skin));

        Image head = Rounded(face_, view_.turned ? 4 : 3);
        Overlay(head, Stencilled(features, face_));
        const Image ear = Edged(pieces_.Layer(Name("ears"), {view_.ear}), colour::kInk);
        // The left-hand ear goes under the head, which covers its root and throws a shadow on it;
        // the other is laid on top. A turned head hides the left-hand one.
        if (!view_.turned) Lay(Mirrored(ear));
        Lay(Edged(head, colour::kInk), 4);
        Lay(ear);
    }

    void PaintBeardAndMouth() {
        Lay(Hairy(pieces_.Layer(Name("beard"), view_.beard)), 1);
        const Image& mouth = pieces_.Grid(Name("mouth"));
        const int half = mouth.Width() / 2;
        // PaintHalves wants halves that run outward, but a mouth is drawn whole, so its left half
        // is mirrored here and mirrored back there. The grid should have an even width, as an odd
        // one loses its last column.
        PaintHalves(Mirrored(Cropped(mouth, 0, 0, half, mouth.Height())), Cropped(mouth, half, 0, half, mouth.Height()),
                    0, kMouthRow + Drop(), canvas_);
        PaintPair(pieces_.Grid(Name("moustache")), 0, kMoustacheRow + Drop(), canvas_);
    }

    const Recipe& recipe_;
    Pieces& pieces_;
    const View& view_;
    const Image& face_;
    Image canvas_{kPortraitWidth, kPortraitHeight};
};

}  // namespace

Image PaintFigure(const Recipe& recipe, Pieces& pieces) { return Painter(recipe, pieces).Paint(); }

// The ground comes last because the figure's shadows must not fall on it. Mirroring the whole
// picture turns the ground and the light along with the sitter.
Image SetOnGround(const Image& figure, const Recipe& recipe, Pieces& pieces) {
    Image picture(kPortraitWidth, kPortraitHeight, pieces.Colour("ground"));
    Overlay(picture, pieces.Layer(pieces.Find(recipe, "ground"), {}));
    Overlay(picture, figure);
    return recipe.Of("view").name == "right" ? Mirrored(picture) : picture;
}

}  // namespace tessaral::tools
