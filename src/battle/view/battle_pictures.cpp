#include "battle/view/battle_pictures.h"

#include "battle/art/effect_sheet.h"
#include "battle/art/info_bar_sheet.h"
#include "battle/art/tile_sheet.h"
#include "battle/art/unit_sheet.h"
#include "framework/files/game_files.h"
#include "framework/files/lz_archive.h"

namespace tessaral {
namespace {

BattlePictures pictures;

}  // namespace

void LoadBattleGraphics() {
    pictures.info_bar = LoadDataFile("A:HENV.JX", kInfoBarSheet.bytes);
    pictures.effects = LoadDataFile("A:HANIME.JX", kEffectSheet.bytes);
    pictures.units = LoadDataFile("A:HUNIT.JX", kUnitSheet.bytes);
    pictures.tiles = LoadLzEntry("A:HEXGRP.JX", 0);
    // An entry is smaller than 64 KB, so the last tile at least is missing; it stays blank.
    pictures.tiles.resize(kTileSheet.bytes);
}

const BattlePictures& GetBattlePictures() { return pictures; }

}  // namespace tessaral
