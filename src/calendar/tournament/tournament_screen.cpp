#include "calendar/tournament/tournament_screen.h"

#include <algorithm>

#include "calendar/tournament/bracket_sheet.h"
#include "core/records/officer.h"
#include "core/state/preferences.h"
#include "framework/files/game_files.h"
#include "ui/dialogs/message_box.h"
#include "ui/screen/screen_layout.h"
#include "ui/tables/officer_selection.h"

namespace tessaral {
namespace {

constexpr SheetPicture kBackground = kBracketSheet["bracket"];
constexpr Point kFirstName{16, 48};
constexpr int kSlotHeight = 32;
constexpr Point kChampionName{256, 160};

/// The lines of one level: from a single name, from a match of the first round, and so on up to the champion.
struct Level {
    SheetPicture across;
    /// Of the topmost group; the others follow at equal distances.
    Point position;
    /// Leads on to the line of the next level.
    std::optional<SheetPicture> join;
};
constexpr Level kLevels[] = {
    {kBracketSheet["from_name"], {80, 52}, kBracketSheet["first_round"]},
    {kBracketSheet["from_match"], {136, 68}, kBracketSheet["semi_final"]},
    {kBracketSheet["from_match"], {184, 100}, kBracketSheet["final"]},
    {kBracketSheet["to_champion"], {232, 164}, std::nullopt},
};

int MostWins(std::span<const BracketSlot> slots) {
    int wins = 0;
    for (const BracketSlot& slot : slots) wins = std::max(wins, slot.wins);
    return wins;
}

void DrawBracketPictures(const DrawContext& context, ByteSpan sheet, const Bracket& bracket) {
    const auto draw = [&](const SheetPicture& picture, Point position) {
        context.BlitImage(RectFromPoints(position, {picture.width, picture.height}), picture.In(sheet));
    };
    draw(kBackground, {});
    for (int depth = 0; const Level& level : kLevels) {
        const int group_size = 1 << depth;
        for (int first = 0; first < std::ssize(bracket); first += group_size) {
            const int wins = MostWins(std::span(bracket).subspan(first, group_size));
            const Point start = level.position + Point{0, first * kSlotHeight};
            if (wins >= std::max(depth, 1)) draw(level.across, start);
            if (!level.join || wins <= depth) continue;
            const int lower = first / group_size % 2;
            draw(level.join->At(lower), start + Point{level.across.width, -lower * group_size * kSlotHeight / 2});
        }
        ++depth;
    }
}

void DrawNames(DrawContext context, const Bracket& bracket) {
    context.SetWindowTextDefaults();
    for (Point position = kFirstName; const BracketSlot& slot : bracket) {
        context.SetTextColour(slot.beaten ? colour::kBlack : colour::kWhite);
        context.PrintAt(position, "%8s", GetOfficerName(slot.fighter));
        if (slot.wins == kTournamentStages) context.PrintAt(kChampionName, "%-8s", GetOfficerName(slot.fighter));
        position.y += kSlotHeight;
    }
}

}  // namespace

OfficerList TournamentScreen::ChooseFighters(const OfficerList& officers, std::string_view title, bool again) {
    const OfficerTableRequest request{
        .title = std::string(title),
        .columns = kOfficerTaskColumns,
        .sort = OfficerColumn::kWar,
        .flags = again ? TableFlag::kRequired | TableFlag::kReopen : TableFlag::kRequired};
    return SelectOfficersMulti(officers, kFightersPerForce, request).value_or(OfficerList{});
}

void TournamentScreen::ShowBracket(const Bracket& bracket) {
    const Point size{kBackground.width, kBackground.height};
    StandardWindow window(RectFromPoints((GetGameArea().Size() - size) / 2, size));
    {
        const ScreenUpdateBatch batch;
        const std::optional<Bytes> sheet = ReadFileRange(kBracketFile, 0, kBracketSheet.bytes);
        if (sheet) DrawBracketPictures(window.Context(), *sheet, bracket);
        DrawNames(window.Context(), bracket);
    }
    const auto is_players = [](const BracketSlot& slot) { return IsOfficerOfPlayerForce(slot.fighter); };
    if (std::any_of(bracket.begin(), bracket.end(), is_players)) {
        WaitForInput();
    } else {
        WaitMessageSpeed(kNoticeUnits);
    }
}

}  // namespace tessaral
