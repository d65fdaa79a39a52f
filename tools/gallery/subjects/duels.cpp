/*
 * Writes contact sheets of the duel's two riders, its arena and the tournament's bracket, and
 * pairs the riders' poses into pictures of blows. Each rider's sheet is decoded once, and Blows
 * picks from the same lists by pose number, so their order must stay that of the sheet.
 */
#include "battle/art/duel_sheets.h"
#include "battle/duel/scripts.h"
#include "calendar/tournament/bracket_sheet.h"
#include "framework/base/geometry.h"
#include "framework/files/game_files.h"
#include "tools/data/picture/compose.h"
#include "tools/data/picture/decode.h"
#include "tools/gallery/gallery.h"

namespace tessaral::tools {
namespace {

using namespace duel_script;

/// The last step of each attack and its answer, from both sides, as far apart as the riders are in a bout.
std::vector<LabelledImage> Blows(const std::vector<LabelledImage>& left, const std::vector<LabelledImage>& right) {
    constexpr Point kApart{32, 16};
    constexpr SheetPicture kFrame = kRiderSheet["rider"];
    constexpr std::pair<DuelScript, DuelScript> kExchanges[] = {
        {kStrikeA, kHitReactionA}, {kStrikeB, kHitReactionB},      {kStrikeA, kParryRecoilA},
        {kStrikeB, kParryRecoilB}, {kMightyStrike, kHitReactionB}, {kFeintHigh, kFeintHigh},
    };
    std::vector<LabelledImage> blows;
    const auto add = [&](DuelScript of_left, DuelScript of_right) {
        // Both riders fit with their offset: the frame grows by 32 across and 16 down.
        Image both(kFrame.width + kApart.x, kFrame.height + kApart.y, colour::kSand);
        // Each script used here must end on a step that has a pose. The right rider is drawn
        // first, so the left one, who stands 16 pixels lower, covers him where they meet.
        Overlay(both, right[static_cast<std::size_t>(*of_right.back().pose)].image, kApart.x, 0);
        Overlay(both, left[static_cast<std::size_t>(*of_left.back().pose)].image, 0, kApart.y);
        blows.push_back({"", both});
    };
    // Each pair is shown twice with the roles exchanged, so 6 exchanges give 12 pictures; the
    // feint against itself looks the same both times.
    for (const auto& exchange : kExchanges) {
        add(exchange.first, exchange.second);
        add(exchange.second, exchange.first);
    }
    return blows;
}

const GallerySubject kDuels("duels", [](const Gallery& gallery) {
    Palette palette = Palette::OfSeason();
    palette.SetStoredTriplets(kDuelPalette, 4);
    const std::vector<LabelledImage> left = DecodeSheet(kRiderSheet, LoadDataFile(kLeftRiderFile));
    const std::vector<LabelledImage> right = DecodeSheet(kRiderSheet, LoadDataFile(kRightRiderFile));
    gallery.AddContactSheets("duel_left_rider", left, 3, palette);
    gallery.AddContactSheets("duel_right_rider", right, 3, palette);
    gallery.AddContactSheets("duel_blows", Blows(left, right), 3, palette);
    gallery.AddContactSheets("duel_arena", DecodeSheet(kArenaSheet, LoadDataFile(kArenaFile)), 2, palette);
    // Takes the default palette, since the duel's colours are not meant for the bracket.
    gallery.AddContactSheets("bracket", DecodeSheet(kBracketSheet, LoadDataFile(kBracketFile)), 2);
});

}  // namespace
}  // namespace tessaral::tools
