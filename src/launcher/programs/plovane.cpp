/*
 * Runs the setup starter; main returns 0 even after an error message.
 */
#include "launcher/setup_starter.h"
#include "platform/desktop/desktop_host.h"

int main() {
    const auto host = tessaral::platform::MakeDesktopHost();
    tessaral::SetupStarterMain(*host);
    return 0;
}
