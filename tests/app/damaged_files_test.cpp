// The real program with one data file missing, empty or cut short, taken to where that file is needed.
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "app/ending.h"
#include "app/opening/new_game.h"

#include "app/shell/closing_logo.h"
#include "battle/duel/duel.h"
#include "battle/state/battlefield.h"
#include "battle/view/battle_pictures.h"
#include "calendar/officers/debuts.h"
#include "calendar/tournament/tournament_screen.h"
#include "core/files/scenarios.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/state/preferences.h"
#include "framework/files/game_files.h"
#include "framework/timing/clock.h"
#include "framework/views/view_list.h"
#include "platform/game_folder.h"
#include "tests/support/app/game_test.h"
#include "tests/support/built_game.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/scene_pictures.h"
#include "ui/main_screen/main_screen.h"
#include "ui/map/country_map.h"
#include "ui/music_room/music_room.h"
#include "ui/scenes/animation_player.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

// The uses. Each asks for what lies at the end of its file, and takes no random way round it.

void OnlyStart() {}

// Puts a failed read before the player; ExpectOutcome then looks for the file's name in the text
// of the boxes shown.
void Report(const FileResult& result) {
    if (!result.ok()) ShowErrorBox(result.Describe());
}

void OpenScenario() { Report(LoadScenario(kScenarioCount)); }
void OpenRegister() { Report(PrepareRegisteredOfficers()); }

void BeginGame() {
    OpenScenario();
    LoadMainWindowData();
    SetUpNewGame({});
}

void BringInYoungOfficers() {
    BeginGame();
    // Moves the year on directly and calls the debut step, so no turns have to be played to reach
    // the list.
    SetYear(GetYear() + 20);
    DebutStandbyOfficers();
}

void DrawCountry() { DrawWholeMapPicture(GetMainContext()); }
// City numbers start at kFirst, so the last one is kFirst + kCityCount - 1.
void OpenBattlefield() { LoadBattlefield(CityId{CityId::kFirst + kCityCount - 1}); }

void FightDuel() {
    BeginGame();
    FightTournamentMatch(GetForceRuler(ForceId{1}), GetForceRuler(ForceId{2}));
}

void ShowBracket() {
    BeginGame();
    TournamentScreen().ShowBracket({});
}

void PlayScenes() {
    BeginGame();
    PlayCommandAnimation(Scene::kInspectVillage);
    AnimationPlayer audience(Scene::kAudience, SkipMode::kToNextEvent);
    audience.RunUntilEvent(SceneEvent::kRulerGreets);
    audience.ResetActors(SceneEvent::kRefusalBegins);
    audience.GetActorRect(kAudienceAdviserActor);
    audience.FastForwardToEnd();
}

void ShowPictures() {
    BeginGame();
    const ScenePicture scene(0);
    const ItemPicture item(ItemId{ItemId::kFirst + ItemId::kCount - 1});
}

void Unify() {
    BeginGame();
    SetForcePlayer(GetCityOwner(CityId{CityId::kFirst}));
    PlayEnding();
}

void MakeSounds() {
    SetOptionFlag(Option::kMusic);
    PlayMusic(MusicPiece::kSpring);
    PlaySoundEffect(SoundEffect::kSuccess);
    // Ends when the music stops or the clock reaches 1000 ticks, so a piece that keeps playing
    // cannot hold up the run. The limit is a reading of the clock, not a time since the music
    // began.
    while (IsMusicPlaying() && GetTicks() < 1000) {
    }
}

// ExpectOutcome turns these into two checks: kStops alone expects a failing exit code, and both
// kStops and kRefuses expect the file's name in an error.
enum Outcome {
    kStops,    ///< An error names the file, and the program ends with a failure.
    kRefuses,  ///< An error names the file, and the program goes on.
    kGoesOn,   ///< Silently, without what the file holds.
};

// One row of the table and the parameter of one test. RunGame is handed `use`; rows that leave it
// out need nothing beyond the program's start.
struct DataFile {
    std::string name;
    Outcome outcome;
    void (*use)() = OnlyStart;
    Point desktop{640, 480};
};

const DataFile kDataFiles[] = {
    {"BTNGRP.JX", kStops},
    {"CALC.JX", kStops},
    {"FONT.JX", kStops},
    {"GRAPH.JX", kStops},
    {"KAODATA.JX", kStops},
    {"MAINMAP.JX", kStops, OnlyStart, {640, 408}},
    {"MAINWIN.JX", kStops},
    {"MAP256.JX", kStops},
    {"MAPANM.JX", kStops},
    {"MESSAGE.JX", kStops},
    {"PAL256.JX", kStops},
    {"ZIKU.16P", kStops},
    {"FMAP.JX", kStops, DrawCountry},
    {"HANIME.JX", kStops, LoadBattleGraphics},
    {"HENV.JX", kStops, LoadBattleGraphics},
    {"HEXGRP.JX", kStops, LoadBattleGraphics},
    {"HUNIT.JX", kStops, LoadBattleGraphics},
    {"HEXMAP.JX", kStops, OpenBattlefield},
    {"IKKI1.JX", kStops, FightDuel},
    {"IKKI2.JX", kStops, FightDuel},
    {"IKKIHAI.JX", kStops, FightDuel},
    {"LOGO.JX", kStops, ShowClosingLogo},
    {"PRE_END.JX", kStops, Unify},
    {"SNDATA.JX", kRefuses, OpenScenario},
    {"NBDATA.JX", kRefuses, OpenRegister},
    {"TAIKI.JX", kGoesOn, BringInYoungOfficers},
    {"BUDOUKAI.JX", kGoesOn, ShowBracket},
    {"CANMA.JX", kGoesOn, PlayScenes},
    {"CANMB.JX", kGoesOn, PlayScenes},
    {"CANMD.JX", kGoesOn, PlayScenes},
    {"ESTL.JX", kGoesOn, ShowPictures},
    {"ITEM.JX", kGoesOn, ShowPictures},
    {"SOUNDGRP.JX", kGoesOn, RunMusicRoom},
    {"TRACK02.OGG", kGoesOn, MakeSounds},
    {"SEIKOU.wav", kGoesOn, MakeSounds},
    {"OPEN.AVI", kGoesOn},
    {"END.AVI", kGoesOn, Unify},
};

class DamagedFile : public GameTest, public testing::WithParamInterface<DataFile> {
protected:
    DamagedFile() {
        SetDesktop(GetParam().desktop);
        host.audio.length_of_missing_files.reset();
        // Nothing is scripted in advance, because the windows that come up depend on the damage.
        // Each wait for input brings one more attempt to leave the front window, until the program
        // ends; waits for other reasons are let pass.
        input.on_wait = [this](platform::WaitReason reason) {
            if (reason == platform::WaitReason::kInput) Dismiss();
        };
    }

    /// A window that takes no right click is left through its buttons.
    void Dismiss() {
        // The look at the front window comes as a later step, since the right click may have
        // closed it. By then there may be no window left, or one without controls, and nothing
        // more is clicked.
        input.RightClick({1, 1}).Then([this] {
            if (!GetShownViews().empty() && !FrontWindow().Children().empty()) ClickNextControl();
        });
    }

    // Takes the controls in turn, so a button that leaves its window open is not pressed for ever.
    // With three controls, counts 0, 1, 2 and 3 fall on controls 0, 1, 2 and 0. The count runs on
    // from window to window, so a new window need not begin with its first control.
    void ClickNextControl() {
        const std::vector<Element*>& controls = FrontWindow().Children();
        ClickControl(controls[clicks_++ % controls.size()]->Id());
    }

    void ExpectOutcome() {
        const DataFile& file = GetParam();
        // One test runs the program four times on the same host. Boxes left from an earlier run
        // would satisfy the search for the name below.
        host.dialogs.shown_boxes.clear();
        EXPECT_EQ(RunGame(file.use), file.outcome == kStops ? kExitFailure : kExitSuccess);
        // The texts are joined because the name may stand in any of several boxes.
        std::string errors;
        for (const platform::MessageBox& box : host.dialogs.shown_boxes) errors += box.text;
        if (file.outcome != kGoesOn) {
            EXPECT_THAT(errors, testing::HasSubstr(file.name));
        }
        // Holds for all three outcomes: an ending by error must take the window down too.
        EXPECT_FALSE(host.display.window);
    }

private:
    std::size_t clicks_ = 0;
};

// Runs the program without the file, then with it empty, five bytes long and half as long as it
// was.
TEST_P(DamagedFile, IsNamedOrDoneWithout) {
    const std::string& name = GetParam().name;
    // Read before the file is removed, as the shortened versions are cut from this copy. A file
    // that cannot be read counts as empty.
    const Bytes whole = ReadWholeFile(name).value_or(Bytes());
    RemoveFile(name);
    {
        SCOPED_TRACE("missing");
        ExpectOutcome();
    }
    // A file of 1000 bytes is tried with 0, 5 and 500. Each cut starts from the whole copy, not
    // from the cut before it.
    for (const std::size_t size : {std::size_t{0}, std::size_t{5}, whole.size() / 2}) {
        SCOPED_TRACE(testing::Message() << size << " bytes");
        ASSERT_TRUE(ReplaceFile(name, Slice(whole, 0, size)));
        ExpectOutcome();
    }
}

// Test names may hold only letters, digits and underscores and must differ, so the name is cut at
// its first dot: MAP256.JX becomes MAP256. Two rows that differ only after the dot would clash.
INSTANTIATE_TEST_SUITE_P(Each, DamagedFile, testing::ValuesIn(kDataFiles),
                         [](const auto& info) { return info.param.name.substr(0, info.param.name.find('.')); });

// A .JX file added to the built game fails here until it has a row in kDataFiles or is listed
// among the files that the game writes.
TEST(DamagedFiles, EveryDataFileOfTheBuiltGameIsTried) {
    std::set<std::string> known(platform::kFilesThatTheGameWrites.begin(), platform::kFilesThatTheGameWrites.end());
    for (const DataFile& file : kDataFiles) known.insert(file.name);
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(BuiltGameFolder())) {
        // Compares the extension exactly, capitals included; files with other extensions are
        // passed over.
        if (file.extension() != ".JX") continue;
        EXPECT_THAT(known, testing::Contains(file.filename().string()));
    }
}

}  // namespace
}  // namespace tessaral
