/*
 * Shows the logo's pictures until a click, between two fades to black. The pictures are drawn
 * while the palette is still black, so that the fade reveals them together, in the colours at the
 * head of the same file.
 */
#include "app/shell/closing_logo.h"

#include "app/shell/logo_layout.h"
#include "framework/files/game_files.h"
#include "framework/graphics/palette.h"
#include "framework/sound/music.h"
#include "framework/timing/waits.h"
#include "ui/screen/palettes.h"
#include "ui/screen/screen_layout.h"
#include "ui/screen/scroll_cursor.h"

namespace tessaral {
namespace {

// 16 colours of three bytes each, 48 in all, at the start of the file.
constexpr std::size_t kPaletteBytes = std::size_t{kLogoColours} * kBytesPerTriplet;

}  // namespace

void ShowClosingLogo() {
    StopMusic();
    SetScrollCursor(ScrollDirection::kNone);
    FadeToBlack();
    ClearGameScreen();

    const Bytes file = LoadDataFile("A:LOGO.JX", kLogoFileSize);
    for (const LogoPicture& picture : kLogoPictures) {
        GetMainContext().BlitHeaderedPicture(RectAtOrigin(picture.place, GetPlayArea().Position()),
                                             Slice(file, picture.offset - kPaletteBytes));
    }
    FadeToPalette(PaletteKind::k16Colours, Slice(file, 0, kPaletteBytes));
    WaitForClick();
    FadeToBlack();
    ClearGameScreen();
}

}  // namespace tessaral
