/*
 * Builds a figure as markup from named parts and has the picture kit render it. The costume says
 * which parts are used, the pose says how the joints are bent, and the stance gives the height of
 * the hip. Positions are worked out from the feet upwards: hip, then chest and head along the
 * leaning back, then elbow and hand from each shoulder. The groups are written from back to front,
 * so their order decides what covers what.
 */
#include "tools/data/scenes/figure_kit.h"

#include <cmath>
#include <numbers>

namespace tessaral::tools {
namespace {

constexpr int kNeckHeight = 12;
constexpr int kShoulderHeight = 10;
constexpr int kArmSection = 5;
// Both shoulders are fixed offsets from the chest, and do not turn with a leaning body.
constexpr Point kNearShoulder{-3, 0};
constexpr Point kFarShoulder{3, 0};
/// From the neck to the corner of the grids of faces and hats.
constexpr Point kHeadCorner{-8, -19};
constexpr int kHalfTurn = 180;
// The greatest height of the hip above the feet that a stance may give.
constexpr int kFarthest = 64;

/// In degrees: 0 hangs down, 90 points forward.
struct Arm {
    int upper = 0;
    int fore = 0;
};

// The elbow goes 1 pixel back and the forearm brings the hand forward again, so that it hangs 10
// pixels straight below the shoulder.
constexpr Arm kHangingArm{-12, 8};
constexpr Arm kCarryingArm{35, 100};

// Since y grows downwards, 0 degrees adds to y, 90 adds to x and 180 goes straight up. Each joint
// is rounded to whole pixels: 5 pixels at 35 degrees are (3, 4), and 5 more at 100 degrees are (5,
// -1).
Point Reach(Point from, int degrees, int length) {
    const double angle = degrees * std::numbers::pi / kHalfTurn;
    return from + Point{static_cast<int>(std::lround(std::sin(angle) * length)),
                        static_cast<int>(std::lround(std::cos(angle) * length))};
}

std::string TextOr(const Field& table, std::string_view key, const std::string& otherwise = {}) {
    const std::optional<Field> field = table.Find(key);
    return field ? field->Text() : otherwise;
}

int Angle(const Field& field) { return field.Number(-2 * kHalfTurn, 2 * kHalfTurn); }

// A missing key counts as 0. Distances such as `nod`, `shift` and `jump` are read here too, and so
// share the range of the angles.
int NumberOf(const Field& table, std::string_view key) {
    const std::optional<Field> field = table.Find(key);
    return field ? Angle(*field) : 0;
}

Arm ArmOr(const Field& pose, std::string_view key, Arm otherwise) {
    const std::optional<Field> field = pose.Find(key);
    if (!field) return otherwise;
    const std::vector<Field> angles = field->Items(2);
    return {Angle(angles[0]), Angle(angles[1])};
}

/// `turn` is clockwise. A part without a name is nothing.
std::string Part(const std::string& name, Point at, int turn = 0) {
    if (name.empty()) return {};
    return "<use href='#" + name + "' transform='translate(" + std::to_string(at.x) + " " + std::to_string(at.y) +
           ") rotate(" + std::to_string(turn) + ")'/>";
}

std::string Outlined(const std::string& parts) { return parts.empty() ? parts : "<g halo='ink'>" + parts + "</g>"; }

/// The thing held lies under the hand.
std::string DrawArm(const std::string& sleeve, Point shoulder, Arm arm, const std::string& held, int turn) {
    // The angles of an arm grow anticlockwise on the screen, from down to forward, while Part
    // turns clockwise; this is why both are negated below.
    const Point elbow = Reach(shoulder, arm.upper, kArmSection);
    const Point hand = Reach(elbow, arm.fore, kArmSection);
    return Outlined(Part(held, hand, turn)) +
           Outlined(Part(sleeve + "_upper_arm", shoulder, -arm.upper) + Part(sleeve + "_cuff", (elbow + hand) / 2) +
                    Part(sleeve + "_forearm", elbow, -arm.fore) + Part("hand", hand));
}

std::string DrawFigure(const Field& costume, const Field& pose, const Field& stances, Point feet) {
    const std::string stance = TextOr(pose, "legs", "stand");
    const int lean = NumberOf(pose, "lean");
    const Point hip = feet - Point{0, stances[stance].Number(0, kFarthest)};
    // Chest and head lie on one line from the hip, and a positive lean tips it forward. The head
    // is moved along but not turned, and `nod` lowers it by pixels.
    const Point chest = Reach(hip, kHalfTurn - lean, kShoulderHeight);
    const Point head = Reach(hip, kHalfTurn - lean, kNeckHeight) + kHeadCorner + Point{0, NumberOf(pose, "nod")};
    const std::string sleeve = costume["sleeve"].Text();
    const int turn = NumberOf(pose, "turn");

    // A spear or a staff stays in the far hand for as long as the pose has no other use for it.
    const std::string carried = pose.Find("far") ? std::string() : TextOr(costume, "carries");
    // Without a `far` in the pose, the far arm is bent to carry what the costume carries, or hangs
    // straight if that is nothing.
    const Arm far_arm = ArmOr(pose, "far", carried.empty() ? Arm{kHangingArm.fore, kHangingArm.fore} : kCarryingArm);
    const std::string far_held = TextOr(pose, "far_holds", carried);

    // Something carried is drawn with a turn of 0, so that the pose's `turn` tilts only what the
    // pose itself lets the figure hold.
    return Outlined(Part(TextOr(pose, "behind"), feet)) + Outlined(Part(TextOr(costume, "back"), hip, lean)) +
           DrawArm(sleeve, chest + kFarShoulder, far_arm, far_held, carried.empty() ? turn : 0) +
           Outlined(Part(costume["dress"].Text() + "_" + stance, feet) + Part(costume["torso"].Text(), hip, lean)) +
           Outlined(Part("face_" + TextOr(pose, "face", "calm"), head) + Part(costume["hat"].Text(), head)) +
           DrawArm(sleeve, chest + kNearShoulder, ArmOr(pose, "near", kHangingArm), TextOr(pose, "holds"), turn);
}

}  // namespace

FigureKit::FigureKit(const std::filesystem::path& data_folder)
    : parts_(data_folder / "pictures/scene_figures"), figures_(Field::ReadFile(data_folder / "scenes/figures.toml")) {}

Image FigureKit::Render(const std::string& costume, const std::string& pose, Point size) const {
    const Field posture = figures_["poses"][pose];
    posture.AllowOnly({"legs", "lean", "nod", "face", "near", "far", "holds", "far_holds", "turn", "behind", "front",
                       "shift", "jump", "picture"});
    const Point ground{size.x / 2, size.y - 1};
    // A pose with a `picture` is a finished drawing: the costume is not even looked up, and the
    // other keys have no effect.
    if (const std::optional<Field> picture = posture.Find("picture")) {
        return parts_.RenderMarkup(Part(picture->Text(), ground), size.x, size.y, posture.place());
    }

    const Field clothes = figures_["costumes"][costume];
    clothes.AllowOnly({"hat", "torso", "dress", "sleeve", "back", "carries", "colours"});
    // `jump` is subtracted because y grows downwards. What lies `behind` moves with the feet,
    // while `front` is placed on the ground and stays there.
    const Point feet = ground + Point{NumberOf(posture, "shift"), -NumberOf(posture, "jump")};
    const std::string markup = "<g colours='" + clothes["colours"].Text() + "'>" +
                               DrawFigure(clothes, posture, figures_["stances"], feet) +
                               Outlined(Part(TextOr(posture, "front"), ground)) + "</g>";
    return parts_.RenderMarkup(markup, size.x, size.y, posture.place());
}

}  // namespace tessaral::tools
