/*
 * Runs a modal window in which the player steps through a fixed list of pieces and plays them. The
 * chosen entry is the window's one changing state: the arrows move it and redraw number and title,
 * and the play button looks up its piece. Choosing does not touch the music that is playing. The
 * visit is framed by fades to black, so that windows and palettes change unseen.
 */
#include "ui/music_room/music_room.h"

#include "core/records/game_state.h"
#include "core/state/preferences.h"
#include "framework/files/game_files.h"
#include "framework/text/big5.h"
#include "ui/art/music_room_sheet.h"
#include "ui/drawing/caption_bar.h"
#include "ui/screen/palettes.h"
#include "ui/screen/screen_layout.h"
#include "ui/widgets/picture_buttons.h"
#include "ui/windows/base_window.h"

namespace tessaral {
namespace {

struct Entry {
    std::string_view title;
    MusicPiece piece;
};

// The order is what the player sees: the number shown is the place in this list, counted from 1.
constexpr Entry kProgramme[] = {
    {"山河序曲"_big5, MusicPiece::kOverture},
    {"春耕"_big5, MusicPiece::kSpring},
    {"歲暮寒燈"_big5, MusicPiece::kWinter},
    {"鐵騎北來"_big5, MusicPiece::kBattleNorthernRiders},
    {"義旗西指"_big5, MusicPiece::kBattleRighteousBanner},
    {"月下行"_big5, MusicPiece::kMoonlight},
    {"長夏蟬鳴"_big5, MusicPiece::kSummer},
    {"秋穫"_big5, MusicPiece::kAutumn},
    {"樓船出江"_big5, MusicPiece::kBattleRiverFleet},
    {"阡陌炊煙"_big5, MusicPiece::kCountryside},
    {"鏖兵"_big5, MusicPiece::kBattleMelee},
    {"烽火連城"_big5, MusicPiece::kBattleBeacons},
    {"落日"_big5, MusicPiece::kDirge},
    {"勝利"_big5, MusicPiece::kVictory},
    {"敗退"_big5, MusicPiece::kDefeat},
    {"會議"_big5, MusicPiece::kCouncil},
    {"交鋒"_big5, MusicPiece::kDuel},
    {"飛騎"_big5, MusicPiece::kBattleFlyingRider},
    {"瘴林"_big5, MusicPiece::kBattleJungle},
    {"殿前雅樂"_big5, MusicPiece::kCourt},
};
constexpr int kEntryCount = std::ssize(kProgramme);

enum ButtonId { kLeave = 1, kStop, kPlay, kNext, kPrevious };

struct ButtonRow {
    ButtonId id;
    Point position;
    ButtonFaces faces;
};

// Positions are in the play area.
constexpr ButtonRow kButtons[] = {
    {kLeave, {417, 112}, kMusicRoomSheet.Faces("leave")},       {kStop, {377, 208}, kMusicRoomSheet.Faces("stop")},
    {kPlay, {417, 208}, kMusicRoomSheet.Faces("play")},         {kNext, {377, 176}, kMusicRoomSheet.Faces("next")},
    {kPrevious, {345, 176}, kMusicRoomSheet.Faces("previous")},
};
constexpr Point kTensDigit{417, 168};
constexpr Point kUnitsDigit{433, 168};
constexpr Point kTitle{225, 296};
// The width of the title field. No title may be longer, since the margin is worked out in unsigned
// numbers and would wrap round.
constexpr std::size_t kTitleBytes = 24;

constexpr SheetPicture kBackground = kMusicRoomSheet["background"];
constexpr SheetPicture kPanel = kMusicRoomSheet["panel"];
constexpr SheetPicture kDigits = kMusicRoomSheet["digit"];

Point SizeOf(const SheetPicture& picture) { return {picture.width, picture.height}; }

/// The room opens even without its file: every picture is then clear.
Bytes ReadSheet() {
    // The substitute is as long as the real sheet and filled with zeros, so the pictures can be
    // cut from it as usual.
    return ReadFileRange("C:SOUNDGRP.JX", 0, kMusicRoomSheet.bytes).value_or(Bytes(kMusicRoomSheet.bytes));
}

class MusicRoomWindow final : public BaseWindow {
public:
    MusicRoomWindow() : BaseWindow(GetGameArea()) {
        for (const auto& [id, position, faces] : kButtons) {
            // Opaque, so that the released face wholly replaces the pressed one.
            Add<BitmapButton>(id, RectFromPoints(corner_ + position, SizeOf(faces.normal)), faces.normal.In(sheet_),
                              faces.pressed.In(sheet_));
        }
        // Text is copied with its black background, which DrawEntry relies on to overwrite the old
        // title with blanks.
        Context().SetTextColours(colour::kWhite, colour::kBlack);
        Context().SetTextStyle(DrawOperation::kCopy);
    }

    void DrawContent() override {
        // The background is centred in the whole window, while panel, buttons, digits and title
        // are placed from the play area's corner.
        const Point centred = (Context().Bounds().Size() - SizeOf(kBackground)) / 2;
        Context().BlitImage256(RectFromPoints(centred, SizeOf(kBackground)), kBackground.In(sheet_),
                               DrawOperation::kTransparent);
        // The panel goes over the background, and the entry over the panel, so this order must
        // stay.
        DrawPicture({}, kPanel);
        DrawEntry();
    }

    void Receive(EventRecord& event) override {
        if (event.type != EventType::kLeftButton) return;
        switch (event.id) {
            case kLeave:
                StopMusic();
                // Ends RunModalLoop in VisitRoom, which then fades out and closes the window.
                CancelModalLoop();
                break;
            case kStop: StopMusic(); break;
            case kPlay:
                PlayMusic(kProgramme[entry_].piece);
                // Set anew after each start, so that a piece plays once and then stops.
                SetMusicRepeat(false);
                break;
            case kNext: Choose(entry_ + 1); break;
            // Adding the count keeps the sum from going below zero: from entry 0 it is 19, and 19
            // % 20 = 19, the last piece.
            case kPrevious: Choose(entry_ + kEntryCount - 1); break;
            default: break;
        }
    }

private:
    void Choose(int entry) {
        // Wraps past the end: 20 % 20 = 0, the first piece.
        entry_ = entry % kEntryCount;
        DrawEntry();
    }

    void DrawPicture(Point position, const SheetPicture& picture) {
        Context().BlitImage(RectFromPoints(corner_ + position, SizeOf(picture)), picture.In(sheet_),
                            DrawOperation::kTransparent);
    }

    void DrawEntry() {
        const ScreenUpdateBatch batch;
        const int number = entry_ + 1;
        // The picture count serves as the number base. With ten digit pictures, entry 11 is number
        // 12 and shows 1 and 2.
        DrawPicture(kTensDigit, kDigits.At(number / kDigits.count));
        DrawPicture(kUnitsDigit, kDigits.At(number % kDigits.count));
        // The blanks centre the title and wipe out the one before.
        const std::string title(kProgramme[entry_].title);
        // Big5 takes two bytes a character here, so a title of four characters is 8 bytes and gets
        // 8 blanks on either side, 24 in all. An odd remainder would leave the line one byte
        // short.
        const std::string margin((kTitleBytes - title.size()) / 2, ' ');
        Context().DrawTextAt(corner_ + kTitle, margin + title + margin);
    }

    const Bytes sheet_ = ReadSheet();
    // The play area's corner in the window's coordinates, as the window covers the game area.
    const Point corner_ = GetPlayArea().Position() - GetGameArea().Position();
    int entry_ = 0;
};

void VisitRoom() {
    MusicRoomWindow room;
    const ShownWindow shown(room);
    // The fade in comes after the window is shown, and the fade out before `shown` and `room` are
    // destroyed, so neither opening nor closing is seen.
    FadeToPalette(PaletteKind::k256Colours, kMusicRoomPalette);
    RunModalLoop();
    FadeAllColoursToBlack();
}

}  // namespace

void RunMusicRoom() {
    FadeAllColoursToBlack();
    // Comes before the visit, so the room's buttons work with the music option on.
    SetOptionFlag(Option::kMusic);
    StopMusic();
    VisitRoom();
    PlayMusic(MusicPiece::kCourt);
    // Painted while the screen is still black; the season's palette then brings it up.
    PaintMainViewBackground();
    FadeToSeasonPalette();
}

}  // namespace tessaral
