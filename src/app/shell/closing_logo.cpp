#include "app/shell/closing_logo.h"

#include "framework/files/game_files.h"
#include "framework/graphics/palette.h"
#include "framework/sound/music.h"
#include "framework/timing/waits.h"
#include "ui/screen/palettes.h"
#include "ui/screen/screen_layout.h"
#include "ui/screen/scroll_cursor.h"

namespace tessaral {
namespace {

constexpr std::size_t kLogoFileSize = 8463;
constexpr std::size_t kPaletteBytes = std::size_t{16} * kBytesPerTriplet;

struct LogoPicture {
    /// Of its compressed stream.
    std::size_t offset;
    /// In the play area.
    Rect place;
};

constexpr LogoPicture kLogoPictures[] = {{48, {216, 96, 208, 112}}, {7260, {184, 224, 272, 40}}};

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
