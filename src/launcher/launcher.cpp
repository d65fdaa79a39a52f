/*
 * Decides what a start of the launcher leads to. LauncherMain checks the system first, then looks
 * for the installed game; without one it hands over to the setup starter and ends. Otherwise it
 * raises a window that is already open, or else runs the dialog, whose buttons come back as
 * commands to a callback that decides whether the dialog closes.
 */
#include "launcher/launcher.h"

#include "launcher/installation.h"
#include "launcher/pictures.h"
#include "launcher/settings.h"
#include "launcher/startup_dialog.h"

namespace tessaral {
namespace {

using platform::BoxIcon;
using platform::Host;
using platform::System;

/// Kept at 0 or 1, although nothing reads it.
constexpr std::string_view kMoviePlaySize = "MoviePlaySize";

void ShowError(Host& host, const std::string& text, BoxIcon icon) {
    host.GetDialogs().ShowMessageBox(
        {.text = text, .caption = "Tessaral中文視窗版 - 執行錯誤", .icon = icon, .program_icon = LauncherIcon()});
}

// NT passes whatever its number; other systems need at least 4, which is what Windows 95 reports.
bool IsTooOld(const platform::SystemVersion& version) {
    constexpr int kFirstSupportedMajor = 4;
    return version.family != platform::SystemVersion::Family::kNt && version.major < kFirstSupportedMajor;
}

std::optional<platform::ProcessId> RunProgram(System& system, const std::string& directory, std::string_view program) {
    return system.StartProgram(JoinPath(directory, program), directory);
}

// With no installation known, the starter is looked for in the current directory. Without one,
// this fails like a failed start.
bool StartSetupStarter(System& system) {
    const std::optional<std::string> directory = system.CurrentDirectory();
    return directory && RunProgram(system, *directory, "Plovane.exe");
}

/// True when another launcher, or the game, is running and has been brought to the front.
bool ActivateRunningLauncher(System& system) {
    // Stops at the first window that could be raised.
    return system.RaiseWindow(kStartupWindowClass) || system.RaiseWindow("Tessaral中文視窗版") ||
           system.RaiseWindow(platform::kGameWindowClass);
}

bool StartGame(Host& host, const std::string& directory) {
    const std::optional<platform::ProcessId> game = RunProgram(host.GetSystem(), directory, "Velk.exe");
    if (!game) {
        ShowError(host, "不能啟動遊戲。\n遊戲可能沒有被正確地安裝。", BoxIcon::kWarning);
        // False keeps the dialog open, so the user can try again or quit.
        return false;
    }
    // The dialog closes only after this wait.
    host.GetSystem().WaitForInputIdle(*game);
    return true;
}

void RunStartupDialog(Host& host, const std::string& directory) {
    std::uint32_t movie_play_size = ReadSettingDword(host.GetSystem(), kMoviePlaySize, 0);
    // Anything but 0 or 1 counts as 0, so a stored 7 is written back as 0 below.
    if (movie_play_size > 1) movie_play_size = 0;

    const auto closes_dialog = [&](int command) {
        if (command == kStartGameCommand) return StartGame(host, directory);
        return command == kQuitCommand || command == platform::kCloseCommand;
    };
    if (host.GetDialogs().RunDialog(CreateStartupDialog(host.GetDisplay().Metrics()), closes_dialog)) {
        WriteSettingDword(host.GetSystem(), kMoviePlaySize, movie_play_size);
    }
}

}  // namespace

void LauncherMain(Host& host) {
    System& system = host.GetSystem();
    if (IsTooOld(system.Version())) {
        ShowError(host, "該應用程式的安裝程式只能在Windows 95 或 Windows NT 3.51以上環境下執行。", BoxIcon::kError);
        return;
    }
    const std::optional<std::string> directory = FindInstallDirectory(system);
    if (!directory) {
        if (!StartSetupStarter(system)) ShowError(host, "不能執行安裝程式。", BoxIcon::kError);
        return;
    }
    if (!ActivateRunningLauncher(system)) RunStartupDialog(host, *directory);
}

}  // namespace tessaral
