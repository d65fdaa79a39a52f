// The four sheets that a battle is drawn from. Their layouts are in battle/art/.
#pragma once

#include "framework/base/bytes.h"

namespace tessaral {

struct BattlePictures {
    Bytes info_bar;
    Bytes effects;
    Bytes units;
    Bytes tiles;
};

void LoadBattleGraphics();
/// Empty until they are loaded.
const BattlePictures& GetBattlePictures();

}  // namespace tessaral
