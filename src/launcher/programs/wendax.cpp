/*
 * Runs the launcher; main returns 0 even after an error message.
 */
#include "launcher/launcher.h"
#include "platform/desktop/desktop_host.h"

int main() {
    const auto host = tessaral::platform::MakeDesktopHost();
    tessaral::LauncherMain(*host);
    return 0;
}
