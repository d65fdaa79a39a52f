// The opening menu: a new game, a saved one, the officer editor and the music room.
#pragma once

namespace tessaral {

enum OpeningRow { kNewGame, kLoadGame, kOfficerEditor, kMusicRoom };

/// Returns with a new game that waits for its first month, or with a loaded one that is to resume its own.
void NewGameStep();

}  // namespace tessaral
