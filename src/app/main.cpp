/*
 * Runs the game on a desktop host that outlives it.
 */
#include "app/game.h"
#include "platform/desktop/desktop_host.h"

int main() {
    const auto host = tessaral::platform::MakeDesktopHost();
    return tessaral::RunGame();
}
