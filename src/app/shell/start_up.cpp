/*
 * Brings the program up in a fixed order and takes it down again in the destructor. Errors are not
 * returned: a step that fails leaves through one of the exits, so whatever runs later can count on
 * the earlier steps. The game's own glyphs replace the user-defined ones, whose old bitmaps wait
 * in the swap file until the destructor puts them back. The hooks for failures, quitting and the
 * observer are set here and cleared there.
 */
#include "app/shell/start_up.h"

#include "app/shell/exits.h"
#include "app/shell/game_window.h"
#include "battle/duel/duel.h"
#include "battle/duel/duel_screen.h"
#include "battle/view/battle_screen.h"
#include "core/records/game_records.h"
#include "core/records/game_state.h"
#include "core/script/format_message.h"
#include "framework/files/game_files.h"
#include "framework/graphics/palette.h"
#include "framework/memory/out_of_memory.h"
#include "framework/movie/movie.h"
#include "framework/sound/music.h"
#include "framework/text/big5.h"
#include "framework/text/glyphs.h"
#include "framework/views/event_loop.h"
#include "framework/window/lifecycle.h"
#include "strategy/turns/quit.h"
#include "ui/art/command_panel_sheet.h"
#include "ui/art/map_layout.h"
#include "ui/art/number_pad_sheet.h"
#include "ui/dialogs/error_box.h"
#include "ui/drawing/button_graphics.h"
#include "ui/drawing/portraits.h"
#include "ui/screen/palettes.h"
#include "ui/screen/screen_layout.h"
#include "ui/screen/shared_windows.h"

namespace tessaral {
namespace {

constexpr int kOpeningMoviePause = 30;

constexpr int kUserGlyphCount = 92;
constexpr std::size_t kGlyphBytes = GlyphCell{}.size();
constexpr std::size_t kUserGlyphBytes = kUserGlyphCount * kGlyphBytes;

struct RequiredFile {
    std::string_view name;
    /// An archive's reader checks its entries.
    std::size_t minimum_size = 1;
};

constexpr std::size_t kMapPixels = std::size_t{kMapSize.x} * kMapSize.y;
// Two pixels share a byte with 16 colours; with 256 each pixel has its own, so that map is twice
// as large.
constexpr RequiredFile k16ColourFiles[] = {{"A:MAINMAP.JX", kMapPixels / 2}};
constexpr RequiredFile k256ColourFiles[] = {{"A:MAP256.JX", kMapPixels},
                                            {"A:PAL256.JX", kSeasonCount* kMapInkCount* kBytesPerTriplet}};
constexpr RequiredFile kCommonFiles[] = {
    {"A:KAODATA.JX", PersonId::kCount* kPortraitBytes},
    {"A:HEXMAP.JX"},
    {"A:HEXGRP.JX"},
    {"A:HANIME.JX"},
    {"A:CALC.JX", kNumberPadSheet.bytes},
    {"A:MAPANM.JX", kFormationChart.offset + kFormationChart.Bytes()},
    {"A:MAINWIN.JX", kCommandPanelSheet.bytes},
};

/// These are read only when they are needed; a player should not learn of a broken one hours into his game.
void RequireFiles(std::span<const RequiredFile> files) {
    // Reads just the last byte that must exist, which is enough to find a missing or shortened
    // file without loading it. A minimum of 1 reads byte 0, so the file only has to be there and
    // not be empty.
    for (const RequiredFile& file : files) LoadDataRange(file.name, file.minimum_size - 1, 1);
}

void OpenResidentFiles() {
    LoadButtonGraphics();
    // Only the map files for the current display mode are required; those of the other mode may be
    // missing.
    if (Is400LineMode()) {
        RequireFiles(k16ColourFiles);
    } else {
        RequireFiles(k256ColourFiles);
    }
    RequireFiles(kCommonFiles);
    LoadResidentMessageSection();
    if (!OpenFontFile()) FailDataFile("A:ZIKU.16P");
}

void OpenCdAudioAtStartup() {
    if (OpenCdAudioDevice()) return;
    ShowErrorBox("無法開啟光碟機。"_big5);
    FatalExit();
}

}  // namespace

void GameResources::InitializeGame() {
    ReplaceGame(GameRecords());
    // Set before the first data file is read, so that a bad one is named to the player.
    SetDataFileFailureHandler(ExitOnBadDataFile);
    StartFramework();
    SetEventRandomFlag(true);
    SetUpScreenLayout();
    // The movie plays before the CD audio is opened, just as `EndOfGame` closes the audio before
    // its own.
    PlayMovie("OPEN.AVI", {.skippable = true, .pause = kOpeningMoviePause});
    OpenCdAudioAtStartup();
    // Must precede `LoadUserGlyphs`, which reserves its space in this file.
    if (!swap_file_.Open()) ShutdownFramework(kExitOutOfMemory);

    ClearGameScreen();
    OpenResidentFiles();
    LoadUserGlyphs();
    FadeToSeasonPalette();
    // `SetUpWindowSize` has already told the player why, so no further message is needed.
    if (!SetUpWindowSize()) FatalExit();

    // The shared and battle windows are built only now that the screen has its final size.
    BuildSharedWindows();
    BuildBattleWindows();
    SetDuelDisplay(&GetDuelScreen());
    SetGameObserver(&observer_);
    SetQuitHandler(ShutDownProgram);
    SetOutOfMemoryCallback(ExitOnOutOfMemory);
}

// This can also run after `InitializeGame` was left half way by an exit, so each step has to cope
// with something that was not set up. The observer is a member, and its pointer is withdrawn
// before it goes; `swap_file_` outlives this body, so the glyphs can still be read back.
GameResources::~GameResources() {
    ClearOutOfMemoryCallback();
    SetQuitHandler(nullptr);
    SetGameObserver(nullptr);
    DestroyBattleWindows();
    DestroySharedWindows();
    RestoreUserGlyphs();
    CloseFontFile();
    CloseCdAudio();
    SetDataFileFailureHandler(nullptr);
}

void GameResources::LoadUserGlyphs() {
    const Bytes glyphs = LoadDataFile("A:FONT.JX", kUserGlyphBytes);
    // Stays empty if the font file could not be loaded, which tells `RestoreUserGlyphs` that
    // nothing was replaced.
    saved_glyphs_ = swap_file_.Reserve(kUserGlyphBytes);
    if (!saved_glyphs_) ShutdownFramework(kExitOutOfMemory);
    for (int glyph = 0; glyph < kUserGlyphCount; ++glyph) {
        // The old bitmap has to be saved before the next line overwrites it. Glyph n lies at n *
        // `kGlyphBytes` in both the font file and the reserved space.
        swap_file_.Write(*saved_glyphs_, glyph * kGlyphBytes, GetGlyphBitmap(kFirstUserGlyphCode + glyph));
        SetUserGlyph(kFirstUserGlyphCode + glyph, Slice(glyphs, glyph * kGlyphBytes, kGlyphBytes));
    }
}

void GameResources::RestoreUserGlyphs() {
    if (!saved_glyphs_) return;
    for (int glyph = 0; glyph < kUserGlyphCount; ++glyph) {
        GlyphCell cell{};
        swap_file_.Read(*saved_glyphs_, glyph * kGlyphBytes, cell);
        SetUserGlyph(kFirstUserGlyphCode + glyph, cell);
    }
}

}  // namespace tessaral
