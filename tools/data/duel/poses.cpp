/*
 * Reads the looks of the two riders and the list of poses from one source. Gaits stand in a table
 * of their own, and a pose names the one it uses, so several poses can share it. Keys that a pose
 * may leave out get defaults here, so the code that draws riders need not know which were written.
 */
#include "tools/data/duel/poses.h"

#include "battle/art/duel_poses.h"
#include "tools/data/world/field.h"

namespace tessaral::tools {
namespace {

// One range, -360 to 360, serves angles and offsets alike.
constexpr int kLimit = 360;
// Where the far hand and the leg go when a pose does not place them.
constexpr Point kOnTheReins{8, -4};
constexpr Limb kInTheStirrup{45, -10};

int ReadNumber(const Field& field) { return field.Number(-kLimit, kLimit); }

int NumberOr0(const Field& table, std::string_view key) {
    const std::optional<Field> field = table.Find(key);
    return field ? ReadNumber(*field) : 0;
}

std::string TextOf(const Field& table, std::string_view key) {
    const std::optional<Field> field = table.Find(key);
    return field ? field->Text() : "";
}

// Fills the first two members of Pair in order, or gives `otherwise` when the key is absent.
// Held's sweep is set afterwards by ReadPose.
template <typename Pair>
Pair ReadPair(const std::optional<Field>& field, Pair otherwise = {}) {
    if (!field) return otherwise;
    const std::vector<Field> items = field->Items(2);
    return {ReadNumber(items[0]), ReadNumber(items[1])};
}

Gait ReadGait(const Field& field) {
    field.AllowOnly({"shift", "pitch", "neck", "tail", "legs"});
    Gait gait{ReadPair<Point>(field.Find("shift")),
              NumberOr0(field, "pitch"),
              NumberOr0(field, "neck"),
              NumberOr0(field, "tail"),
              {}};
    // The source must list as many legs as the array holds, because the iterator advances once per
    // item without a check.
    for (auto leg = gait.legs.begin(); const Field& item : field["legs"].Items(gait.legs.size())) {
        *leg++ = ReadPair<Limb>(item);
    }
    return gait;
}

RiderPose ReadPose(const Field& field, const Field& gaits) {
    field.AllowOnly({"horse", "away", "looks_back", "aimed", "seat", "lean", "leg", "hand", "far", "weapon", "sweep",
                     "holds", "far_holds", "mark"});
    RiderPose pose;
    // The word "front" names no gait and leaves pose.gait as it was made.
    if (const std::string gait = field["horse"].Text(); gait != "front") pose.gait = ReadGait(gaits[gait]);
    pose.horse_reversed = field.FlagOf("away");
    // The rider turns with the horse unless he looks back. With both flags set he is not reversed;
    // with just one of them he is.
    pose.rider_reversed = pose.horse_reversed != field.FlagOf("looks_back");
    pose.aimed = field.FlagOf("aimed");
    pose.seat = ReadPair<Point>(field.Find("seat"));
    pose.lean = NumberOr0(field, "lean");
    pose.leg = ReadPair(field.Find("leg"), kInTheStirrup);
    pose.hand = ReadPair<Point>(field["hand"]);
    pose.far_hand = ReadPair(field.Find("far"), kOnTheReins);
    // Without a weapon the member stays empty and sweep is not read.
    if (field.Find("weapon")) {
        pose.weapon = ReadPair<Held>(field["weapon"]);
        pose.weapon->sweep = NumberOr0(field, "sweep");
    }
    pose.holds = TextOf(field, "holds");
    pose.far_holds = TextOf(field, "far_holds");
    pose.mark = TextOf(field, "mark");
    // Kept so that a fault found while rendering can still point to the pose's source.
    pose.place = field.place();
    return pose;
}

RiderLook ReadLook(const Field& field) {
    field.AllowOnly({"colours", "weapon", "head", "slope"});
    // The values follow the order of RiderLook's members.
    return {field["colours"].Text(), field["weapon"].Text(), field["head"].Text(), ReadNumber(field["slope"])};
}

}  // namespace

RiderSource ReadRiderSource(const std::filesystem::path& file) {
    const Field root = Field::ReadFile(file);
    RiderSource source{ReadLook(root["left"]), ReadLook(root["right"]), {}};
    // Asks for kDuelPoseCount poses and keeps their order, from which the pictures are numbered.
    for (const Field& pose : root["poses"].Items(kDuelPoseCount)) source.poses.push_back(ReadPose(pose, root["gaits"]));
    return source;
}

}  // namespace tessaral::tools
