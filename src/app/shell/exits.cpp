/*
 * Gathers the program's exits, which differ in what they ask, show and report but all end in
 * `ShutdownFramework` with a status. Apart from the one for a bad data file, they pass through
 * `ExitWithLogo`, so the user still has to click the logo away.
 */
#include "app/shell/exits.h"

#include "app/shell/closing_logo.h"
#include "framework/input/message_pump.h"
#include "framework/movie/movie.h"
#include "framework/sound/music.h"
#include "framework/text/big5.h"
#include "framework/text/format.h"
#include "framework/window/lifecycle.h"
#include "platform/host.h"
#include "ui/dialogs/error_box.h"

namespace tessaral {
namespace {

constexpr int kClosingMoviePause = 30;

[[noreturn]] void ExitWithLogo(int code) {
    ShowClosingLogo();
    ShutdownFramework(code);
}

/// The program is leaving anyway, so there is nothing left to ask.
void IgnoreCloseRequests() { SetCloseCallback(nullptr); }

}  // namespace

void ConfirmExit() {
    const platform::MessageBox question{.text = "結束『Tessaral』中文視窗版。",
                                        .caption = "『Tessaral』中文視窗版結束",
                                        .buttons = platform::BoxButtons::kOkCancel};
    if (platform::GetHost().GetDialogs().ShowMessageBox(question) != platform::BoxAnswer::kOk) return;
    // The close box can be used while a movie runs, so the movie is closed before the logo takes
    // the screen.
    CloseMovie();
    ShutDownProgram();
}

void ShutDownProgram() { ExitWithLogo(kExitSuccess); }

void EndOfGame() {
    CloseCdAudio();
    PlayMovie("END.AVI", {.pause = kClosingMoviePause});
    // Comes after the movie, during which the close box still asks; from here on it is ignored.
    IgnoreCloseRequests();
    ExitWithLogo(kExitSuccess);
}

void FatalExit() {
    IgnoreCloseRequests();
    ExitWithLogo(kExitFailure);
}

void ExitOnOutOfMemory() { ExitWithLogo(kExitOutOfMemory); }

void ExitOnBadDataFile(std::string_view name) {
    StopMusic();
    // `ShowClosingLogo` loads a file itself and could fail straight back into this function, so
    // the exit goes past it.
    ShowErrorBox(Format("檔案 %s 不存在或已損毀，\n請重新安裝遊戲。"_big5, name));
    ShutdownFramework(kExitFailure);
}

}  // namespace tessaral
