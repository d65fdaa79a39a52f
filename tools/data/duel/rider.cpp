/*
 * Builds the SVG markup of one frame by nesting strings, from the single piece up to the mirrored
 * and coloured whole. `ComposeRider` places the horse at its barrel and the rider at his hip,
 * found from the tilted saddle; the offsets inside each group count from that origin. Angles grow
 * clockwise on screen, whereas limbs count forward from straight down and are therefore negated.
 * What comes later in a string is painted on top, so the order of concatenation matters.
 */
#include "tools/data/duel/rider.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace tessaral::tools {
namespace {

/// A point or an offset, y downward; multiplying by `Turn` rotates it clockwise.
using Vector = std::complex<double>;

constexpr double kHalfTurn = 180;
constexpr double kFrameWidth = 64;

// The horse, from the middle of its barrel.
constexpr Vector kBarrel{31, 37};
constexpr Vector kSaddle{0, -6};
constexpr Vector kWithers{8, -2};
constexpr Vector kDock{-14, -3};
// In the order of `Gait::legs`, so an even index is a hind leg and the first two are the far ones.
constexpr Vector kLegRoots[] = {{-8, 1}, {10, 2}, {-10, 1}, {8, 2}};
constexpr double kUpperLeg = 8;
/// The horse stands on the slope, but less steeply than the ground rises.
constexpr double kShareOfSlope = 0.2;

// The rider, from his hip.
constexpr Vector kShoulder{0, -9};
constexpr Vector kFarShoulder{2, -9};
constexpr Vector kNeck{0, -11};
constexpr double kArmBone = 5.5;
constexpr double kThigh = 6;
/// The head is a pixel grid, which is spoilt by slight turns.
constexpr int kLeanThatTurnsTheHead = 40;
/// From here on he lies on his cape.
constexpr int kLeanOfLying = -70;

Vector Turn(double degrees) { return std::polar(1.0, degrees * std::numbers::pi / kHalfTurn); }
Vector ToVector(Point point) { return {static_cast<double>(point.x), static_cast<double>(point.y)}; }
Vector Snapped(Vector point) { return {std::round(point.real()), std::round(point.imag())}; }
double DegreesOf(Vector direction) { return std::arg(direction) * kHalfTurn / std::numbers::pi; }

std::string Text(Vector point) { return std::to_string(point.real()) + ' ' + std::to_string(point.imag()); }
// The content turns about its own origin and then moves to `at`, so a drawing's origin must be the
// spot it is placed by.
std::string Placing(Vector at, double degrees) {
    return "transform='translate(" + Text(at) + ") rotate(" + std::to_string(degrees) + ")'";
}
std::string Piece(const std::string& name, Vector at = {}, double degrees = 0) {
    return name.empty() ? "" : "<use href='#" + name + "' " + Placing(at, degrees) + "/>";
}
std::string Group(const std::string& attributes, const std::string& content) {
    return "<g " + attributes + ">" + content + "</g>";
}
std::string Outlined(const std::string& content) { return Group("halo='ink'", content); }
// Mirrors x into 2 * `about_x` - x: about 32, a point at 10 lands at 54.
std::string Reversed(bool reversed, double about_x, const std::string& content) {
    return reversed ? Group("transform='translate(" + Text(2 * about_x) + ") scale(-1 1)'", content) : content;
}

/// Both pieces hang down from their joints.
std::string Leg(const std::string& upper, const std::string& lower, Vector root, double length, Limb limb) {
    // The lower angle also counts from straight down, not from the upper bone. With `upper` at 90
    // and a length of 8, the joint lies 8 to the right of the root.
    return Piece(upper, root, -limb.upper) + Piece(lower, root + Vector{0, length} * Turn(-limb.upper), -limb.lower);
}

std::string HorseLeg(const Gait& gait, std::size_t index) {
    return Leg(index % 2 == 0 ? "haunch" : "forearm", "cannon", kLegRoots[index], kUpperLeg, gait.legs[index]);
}

std::string Horse(const Gait& gait) {
    const std::string far_legs = Group("colours='coat=shade'", Outlined(HorseLeg(gait, 0) + HorseLeg(gait, 1)));
    return far_legs + Outlined(Piece("tail", kDock, gait.tail)) +
           Outlined(Piece("barrel") + HorseLeg(gait, 2) + HorseLeg(gait, 3) + Piece("neck", kWithers, gait.neck)) +
           Piece("harness");
}

/// The elbow bends downward, or outward when the hand is raised.
std::string Arm(Vector shoulder, Vector hand) {
    const Vector span = hand - shoulder;
    // Two equal bones make an isosceles triangle over the span: 5.5 across gives a bend of 60
    // degrees. Past 11 the ratio is capped at 1, beyond which `acos` is undefined, and the elbow
    // falls midway on a straight arm.
    const double bend = std::acos(std::min(1.0, std::abs(span) / (2 * kArmBone)));
    const Vector elbow = shoulder + std::polar(std::max(kArmBone, std::abs(span) / 2), std::arg(span) + bend);
    return Outlined(Piece("upper_arm", shoulder, DegreesOf(elbow - shoulder)) +
                    Piece("lower_arm", hand, DegreesOf(hand - elbow)));
}

/// A crescent behind the point, thinning toward where it came from.
std::string Trail(Vector hand, double angle, const Held& weapon) {
    constexpr int kSegments = 8;
    constexpr double kThickness = 5;
    if (weapon.sweep == 0) return "";
    std::string outer;
    std::string inner;
    // The inner edge is collected in reverse, so that it closes the polygon after the outer one.
    // With a reach of 20 it starts at 15 and meets the outer edge at 20.
    for (int segment = 0; segment <= kSegments; ++segment) {
        const double share = static_cast<double>(segment) / kSegments;
        const Vector direction = Turn(angle - weapon.sweep * share);
        outer += Text(hand + direction * static_cast<double>(weapon.reach)) + ' ';
        inner.insert(0, Text(hand + direction * (weapon.reach - kThickness * (1 - share))) + ' ');
    }
    return "<polygon fill='white' points='" + outer + inner + "'/>";
}

/// From his hip.
std::string Rider(const RiderPose& pose, const RiderLook& look) {
    const double aim = pose.aimed ? look.slope : 0;
    const Vector shoulder = kShoulder * Turn(pose.lean);
    // Both hands swing about the near shoulder, which keeps their distance from it up to the
    // rounding.
    const auto aimed = [&](Point hand) { return Snapped(shoulder + (ToVector(hand) - shoulder) * Turn(aim)); };
    const Vector hand = aimed(pose.hand);
    const Vector far_hand = aimed(pose.far_hand);
    const int head_turn = std::abs(pose.lean) >= kLeanThatTurnsTheHead ? pose.lean : 0;

    std::string weapon;
    if (pose.weapon) {
        const double angle = pose.weapon->angle + aim;
        const Vector point = hand + Turn(angle) * static_cast<double>(pose.weapon->reach);
        weapon = Trail(hand, angle, *pose.weapon) + Piece(look.weapon, point, angle);
    }
    const std::string cape = pose.lean > kLeanOfLying ? Outlined(Piece("cape", {}, pose.lean)) : "";
    // From back to front: the near arm follows the weapon and so covers whatever of it lies
    // beneath.
    return cape + Arm(kFarShoulder * Turn(pose.lean), far_hand) + Outlined(Piece("torso", {}, pose.lean)) +
           Outlined(Leg("thigh", "boot", {}, kThigh, pose.leg)) +
           Piece(look.head, Snapped(kNeck * Turn(pose.lean)), head_turn) + Piece(pose.far_holds, far_hand, aim) +
           weapon + Arm(shoulder, hand) + Piece(pose.holds, hand, aim) + Piece(pose.mark, Snapped(shoulder));
}

}  // namespace

std::string ComposeRider(const RiderPose& pose, const RiderLook& look) {
    const Gait gait = pose.gait.value_or(Gait{});
    const Vector barrel = kBarrel + ToVector(gait.shift);
    // A reversed horse is mirrored at the end, which flips its tilt, so the slope's share is
    // negated beforehand. A slope of 20 adds 4 degrees, or -4 when reversed, and looks the same on
    // screen.
    const double pitch = pose.gait ? gait.pitch + (pose.horse_reversed ? -1 : 1) * look.slope * kShareOfSlope : 0;
    const Vector hip = Snapped(barrel + kSaddle * Turn(pitch)) + ToVector(pose.seat);

    const std::string horse = Group(Placing(barrel, pitch), pose.gait ? Horse(gait) : Piece("horse_front_body"));
    // The last mirroring takes the rider along. He is flipped here only if the two flags differ,
    // so that `rider_reversed` alone decides which way he finally faces.
    const std::string rider =
        Group(Placing(hip, 0), Reversed(pose.rider_reversed != pose.horse_reversed, 0, Rider(pose, look)));
    const std::string in_front = pose.gait ? "" : Piece("horse_front_head", barrel);
    return Group("colours='" + look.colours + "'",
                 Reversed(pose.horse_reversed, kFrameWidth / 2, Piece("shadow") + horse + rider + in_front));
}

}  // namespace tessaral::tools
