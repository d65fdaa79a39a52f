// The window 設定, in which the player sets the game's options.
#pragma once

namespace tessaral {

/// The mode, the level and the registered officers' part can be set only at the start.
enum class SettingsOccasion { kNewGame, kDuringPlay };

inline constexpr int kAcceptSettingsButton = 1000;

/// True when accepted. Music and sound effects follow their buttons at once, and are put back by a cancel.
bool RunSettingsDialog(SettingsOccasion occasion);

}  // namespace tessaral
