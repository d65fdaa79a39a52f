/*
 * Starts the installer if the system is recent enough, and otherwise shows a message. Either
 * failure ends in a message box only, since nothing is returned to the caller.
 */
#include "launcher/setup_starter.h"

#include "launcher/pictures.h"

namespace tessaral {
namespace {

bool IsSupportedWindows(const platform::SystemVersion& version) {
    using Family = platform::SystemVersion::Family;
    constexpr int kOldestNtMajor = 3;
    constexpr int kOldestNtMinor = 51;
    // NT 4.0 passes by its major number and 3.51 by its minor one, while 3.50 fails. The other
    // Windows family passes with any number.
    if (version.family == Family::kNt) return version.major > kOldestNtMajor || version.minor >= kOldestNtMinor;
    return version.family == Family::kWindows;
}

void ShowError(platform::Host& host, const std::string& text) {
    host.GetDialogs().ShowMessageBox({.text = text,
                                      .caption = "Quorvane安裝程式 - 錯誤",
                                      .icon = platform::BoxIcon::kError,
                                      .program_icon = SetupIcon()});
}

}  // namespace

void SetupStarterMain(platform::Host& host) {
    platform::System& system = host.GetSystem();
    if (!IsSupportedWindows(system.Version())) {
        ShowError(host, "該應用程式的安裝程式只能在\nWindows 95 或 Windows NT 3.51以上環境下執行。");
    } else if (!system.StartProgram("setup.bin", system.SystemDirectory())) {
        ShowError(host, "setup.bin 的啟動失敗。");
    }
}

}  // namespace tessaral
