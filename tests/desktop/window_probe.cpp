// A small program on the framework and the desktop back end, which reports on standard output what reaches it.
// The keys f, m, s and v fade to green, play MOVIE.AVI, play a sound and start the music.
#include <array>
#include <iostream>

#include "framework/graphics/draw_shapes.h"
#include "framework/graphics/draw_state.h"
#include "framework/graphics/palette.h"
#include "framework/graphics/surface.h"
#include "framework/input/message_pump.h"
#include "framework/movie/movie.h"
#include "framework/sound/music.h"
#include "framework/sound/sound_effects.h"
#include "framework/views/button.h"
#include "framework/views/event_loop.h"
#include "framework/views/view.h"
#include "framework/window/lifecycle.h"
#include "platform/desktop/desktop_host.h"

namespace tessaral {
namespace {

// One past the last pixel in both directions, so a line drawn to this point ends outside the
// surface, whose last pixel is {639, 479}.
constexpr Point kSurfaceSize{640, 480};
constexpr int kExitCommand = 1;
constexpr int kAboutCommand = 2;
constexpr int kButtonId = 7;
constexpr int kBlue = 9;
constexpr int kRed = 10;
constexpr int kWhite = 15;

void Report(const std::string& line) { std::cout << line << '\n' << std::flush; }

void FillBox(const Rect& rect, int color) {
    SetDrawColors(DrawOperation::kCopy, color);
    FillBoxRect(RectToCorners(rect));
}

class PlainButton final : public Button {
public:
    using Button::Button;

    void DrawFace(bool pressed) override { FillBox(GetRect(), pressed ? kWhite : kRed); }
};

class Board final : public View {
public:
    // Members are built before this body runs, so button_ is complete when it is added, and it
    // lives exactly as long as the board.
    Board() {
        SetViewGeometry(0, {}, GetScreenRect());
        AddChild(button_);
    }

    void DrawContent() override {
        FillBox({300, 100, 200, 200}, kBlue);
        SetDrawColors(DrawOperation::kCopy, kWhite);
        DrawRectOutline(RectToCorners(GetScreenRect()));
        DrawLine({0, 0}, kSurfaceSize);
    }

    bool OnKey(EventRecord& /*event*/) override { return true; }

private:
    PlainButton button_{kButtonId, {100, 200, 120, 40}};
};

// The close callback, reached from the window as well as from the menu's exit command. Leaving
// works by a ProgramExit that unwinds through Run into main, so "staying" is reported for an
// answer other than OK.
void ConfirmExit() {
    const platform::BoxAnswer answer = platform::GetHost().GetDialogs().ShowMessageBox(
        {.text = "結束『Tessaral』中文視窗版。", .caption = "Leave", .buttons = platform::BoxButtons::kOkCancel});
    if (answer == platform::BoxAnswer::kOk) ShutdownFramework(0);
    Report("staying");
}

// The exit command doesn't leave by itself. It posts a close request, so that the question in
// ConfirmExit comes first.
void OnMenuCommand(int command) {
    Report("command " + std::to_string(command));
    if (command == kExitCommand) PostCloseRequest();
}

void OnKey(int key) {
    // Triplets are in the order blue, red, green, so the 15 in last place is full green.
    constexpr std::array<std::uint8_t, kBytesPerTriplet> kGreen = {0, 0, 15};
    constexpr int kFadeSteps = 16;
    switch (key) {
        // Fades the single entry that the board's box is painted with, so the box turns green
        // without being drawn again.
        case 'f': FadePaletteToTable(kBlue, 1, kGreen, kFadeSteps, 1); break;
        case 'm': PlayMovie("MOVIE.AVI", {.skippable = true}); break;
        case 'v': PlayMusic(MusicPiece::kSpring, true); break;
        case 's':
            PlaySoundEffect(SoundEffect::kSuccess, true);
            // Holds the program here until the sound has ended, which delays the report of the key
            // until then.
            while (IsSoundEffectPlaying()) {
            }
            break;
        default: break;
    }
    Report("key " + std::to_string(key));
}

// The loop has no way out but an exception. The surface and both callbacks are registered before
// the framework starts.
[[noreturn]] void Run() {
    RegisterSurface(kSurfaceSize, true);
    SetCloseCallback(ConfirmExit);
    SetMenuCallback(OnMenuCommand);
    StartFramework();
    OpenCdAudioDevice();

    Board board;
    board.Show();
    Report("ready");
    for (;;) {
        const EventRecord event = WaitEvent();
        // The id has two meanings: for a button event it is the number given to the PlainButton,
        // for a key event the key's code.
        if (event.type == EventType::kLeftButton && event.id == kButtonId) Report("button");
        if (event.type == EventType::kKey) OnKey(event.id);
    }
}

}  // namespace
}  // namespace tessaral

int main() {
    using namespace tessaral;
    // Declared outside the try block, so the host outlives the board, which is destroyed while a
    // ProgramExit unwinds Run.
    const auto host = platform::MakeDesktopHost();
    const platform::WindowSetup setup{
        .window_class = std::string(platform::kGameWindowClass),
        .title = "Probe",
        .menu = {{"退出遊戲(&X)", kExitCommand}, {.label = "輔助(&H)", .popup = {{"版本資訊(&A)...", kAboutCommand}}}}};
    if (!host->GetDisplay().OpenWindow(setup)) return 1;
    try {
        Run();
    } catch (const ProgramExit& exit) {
        return exit.code;
    }
}
