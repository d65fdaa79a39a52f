// Each great house has its own theme for the defence of its cities.
#pragma once

#include "core/records/ids.h"
#include "framework/sound/music.h"

namespace tessaral {

MusicPiece ChooseBattleMusic(OfficerId defending_ruler);

}  // namespace tessaral
