/*
 * Reads a storyboard file into shots and layers, filling in defaults and checking ranges as it
 * goes. Each shot starts where the one before it ended, so the file gives only end times. The
 * camera relies on the limits kept here: it divides by a layer's pace and by a shot's length.
 */
#include "tools/data/movies/storyboard.h"

#include "tools/data/world/field.h"

namespace tessaral::tools {
namespace {

constexpr int kLongestMovie = 60'000;
constexpr int kFarthest = 10'000;
constexpr int kMostRepeats = 100;
constexpr int kUsualPace = 120;
constexpr int kFullScale = 100;
constexpr int kLargestScale = 400;

// The default is not held to the range, so 0 can stand for an absent key, as it does for poses and
// appears.
int NumberOr(const Field& table, std::string_view key, int max, int otherwise) {
    const auto field = table.Find(key);
    return field ? field->Number(1, max) : otherwise;
}

Point PointOr(const Field& table, std::string_view key, Point otherwise) {
    const auto field = table.Find(key);
    if (!field) return otherwise;
    const std::vector<Field> pair = field->Items(2);
    return {pair[0].Number(-kFarthest, kFarthest), pair[1].Number(-kFarthest, kFarthest)};
}

std::vector<std::string> ReadPoses(const Field& table) {
    const std::string picture = table["picture"].Text();
    const int count = NumberOr(table, "poses", kMostRepeats, 0);
    // Without a count the picture's own name is used. A count of 3 for "rider" gives rider_0,
    // rider_1 and rider_2, and a count of 1 gives rider_0.
    if (count == 0) return {picture};
    std::vector<std::string> poses;
    for (int pose = 0; pose < count; ++pose) poses.push_back(picture + '_' + std::to_string(pose));
    return poses;
}

Layer ReadLayer(const Field& table) {
    table.AllowOnly({"picture", "poses", "pace", "colours", "scale", "from", "to", "copies", "spacing", "appears"});
    Layer layer;
    layer.poses = ReadPoses(table);
    layer.pace = NumberOr(table, "pace", kLongestMovie, kUsualPace);
    if (const auto colours = table.Find("colours")) layer.colours = colours->Text();
    // A percentage: 150 becomes 1.5. The double keeps the division from dropping the fraction.
    layer.scale = NumberOr(table, "scale", kLargestScale, kFullScale) / double{kFullScale};
    layer.from = PointOr(table, "from", {});
    // Without a destination the layer stands still.
    layer.to = PointOr(table, "to", layer.from);
    layer.copies = NumberOr(table, "copies", kMostRepeats, 1);
    layer.spacing = PointOr(table, "spacing", {});
    layer.appears = NumberOr(table, "appears", kLongestMovie, 0);
    layer.place = table.place();
    return layer;
}

}  // namespace

Storyboard ReadStoryboard(const std::filesystem::path& path) {
    const Field file = Field::ReadFile(path);
    file.AllowOnly({"score", "shot"});
    Storyboard storyboard{file["score"].Text(), {}};
    for (const Field& table : file["shot"].Items()) {
        table.AllowOnly({"until", "layers"});
        Shot shot;
        // Length reads the last shot, so it must not be called while there is none.
        shot.start = storyboard.shots.empty() ? 0 : storyboard.Length();
        shot.end = table["until"].Number(shot.start + 1, kLongestMovie);
        for (const Field& layer : table["layers"].Items()) shot.layers.push_back(ReadLayer(layer));
        storyboard.shots.push_back(std::move(shot));
    }
    if (storyboard.shots.empty()) file.Fail("a movie needs a shot");
    return storyboard;
}

}  // namespace tessaral::tools
