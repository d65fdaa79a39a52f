/*
 * Fades from the game to a victory picture, shows it with music and a message, and then either
 * ends the program for a player or sets up a return to the opening.
 */
#include "app/ending.h"

#include "app/ending_palette.h"
#include "app/shell/exits.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/state/preferences.h"
#include "framework/files/game_files.h"
#include "framework/text/big5.h"
#include "ui/dialogs/message_box.h"
#include "ui/main_screen/main_screen.h"
#include "ui/screen/palettes.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

constexpr std::size_t kPictureBytes = std::size_t{kPlayAreaSize.x} * kPlayAreaSize.y;

void ShowUnification(ForceId force) {
    FadeAllColoursToBlack();
    GetMainContext().Clear(colour::kBlack);
    GetMainContext().BlitImage256(GetPlayArea(), LoadDataFile("A:PRE_END.JX", kPictureBytes));
    PlayMusic(MusicPiece::kVictory);
    SetMusicRepeat(false);
    FadeToPalette(PaletteKind::k256Colours, kEndingPalette);

    ShowOkMessage(Format("%s於%d年統一了全中國。"_big5, GetForceName(force), GetYear()));
    // Holds the picture until the piece has ended. This relies on the repeat being switched off
    // above.
    while (IsMusicPlaying()) {
    }
    FadeAllColoursToBlack();
    HideCommandPanel();
    GetMainContext().Clear(colour::kBlack);
}

}  // namespace

void PlayEnding() {
    // One force owns every city by now, so the first city's owner is the victor.
    const ForceId force = GetCityOwner(CityId{CityId::kFirst});
    ShowUnification(force);
    if (IsPlayerForce(force)) EndOfGame();

    SetStateFlag(StateFlag::kReturnToOpening);
    // Otherwise the main loop would play the ending again after its next month.
    ClearStateFlag(StateFlag::kUnified);
    FadeToSeasonPalette();
}

}  // namespace tessaral
