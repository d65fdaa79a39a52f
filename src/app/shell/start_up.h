// Brings up all that the game stands on, and wires the lower layers' upward calls.
#pragma once

#include "app/shell/screen_observer.h"
#include "framework/files/swap_file.h"

namespace tessaral {

/// Takes it all down again when it goes, however far the start-up came and however the program is left.
class GameResources {
public:
    GameResources() = default;
    ~GameResources();
    GameResources(const GameResources&) = delete;
    GameResources& operator=(const GameResources&) = delete;

    /// Once the window is open. Plays the opening movie, and leaves the screen black.
    void InitializeGame();

private:
    void LoadUserGlyphs();
    void RestoreUserGlyphs();

    ScreenObserver observer_;
    SwapFile swap_file_;
    /// Holds the glyphs that the game's own have replaced.
    std::optional<SwapArea> saved_glyphs_;
};

}  // namespace tessaral
