/*
 * Runs the launcher and the setup starter as whole programs against a headless host, whose
 * registry, programs, windows and dialog commands each test fills in beforehand. The programs draw
 * on these, and the tests then look at what was started, raised or shown. Commands are taken from
 * the front of a queue, so those left over show where a program stopped. Some helpers, such as
 * those for paths and window placement, are tested directly.
 */
#include "launcher/launcher.h"

#include <gmock/gmock.h>

#include "launcher/installation.h"
#include "launcher/settings.h"
#include "launcher/setup_starter.h"
#include "launcher/startup_dialog.h"
#include "platform/headless/headless_host.h"

namespace tessaral {
namespace {

using platform::RegistryValue;
using platform::StartedProgram;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using Family = platform::SystemVersion::Family;

// Matches exactly one message box, so a second box fails the test as well.
auto Says(const std::string& text) { return ElementsAre(Field(&platform::MessageBox::text, text)); }

class LauncherTest : public testing::Test {
protected:
    // Writes the registry entry from which the install directory is read; the default gives
    // C:\GAME.
    void Install(const RegistryValue& entry = R"(C:\GAME\*REMOVE)") {
        host.system.registry.Write(kUninstallKey, "UninstallString", entry);
    }

    platform::HeadlessHost host;
};

TEST_F(LauncherTest, FindsTheDirectoryBeforeTheFirstStar) {
    // The entry is cut at the first star and then back to the last backslash before it, so SETUP
    // is dropped in the second case. No star, nothing before the star, an overlong text or a
    // number gives no directory.
    const std::pair<RegistryValue, std::optional<std::string>> cases[] = {
        {R"(C:\GAME\DIR\*REST)", R"(C:\GAME\DIR)"},
        {R"(C:\A\SETUP *B\*C)", R"(C:\A)"},
        {R"(C:\GAME\DIR)", std::nullopt},
        {R"(*C:\GAME\*)", std::nullopt},
        {"", std::nullopt},
        {std::string(300, 'A') + R"(\*)", std::nullopt},
        {std::uint32_t{1}, std::nullopt},
    };
    for (const auto& [entry, directory] : cases) {
        Install(entry);
        EXPECT_EQ(FindInstallDirectory(host.system), directory) << testing::PrintToString(entry);
    }
}

TEST_F(LauncherTest, JoinsPathsWithOneSeparator) {
    EXPECT_EQ(JoinPath("", "A"), "A");
    EXPECT_EQ(JoinPath(R"(C:\)", "A"), R"(C:\A)");
    // In Big5 this name ends in the byte of a backslash.
    EXPECT_EQ(JoinPath(R"(C:\成功)", "A"), R"(C:\成功\A)");
}

TEST_F(LauncherTest, StartsTheGameInItsDirectoryAndCloses) {
    Install();
    host.system.programs = {R"(C:\GAME\Velk.exe)"};
    host.dialogs.commands = {kStartGameCommand, kQuitCommand};
    LauncherMain(host);
    EXPECT_THAT(host.system.started, ElementsAre(StartedProgram{R"(C:\GAME\Velk.exe)", R"(C:\GAME)", true}));
    // The quit command is still queued, so the launcher closed by itself after starting the game.
    EXPECT_THAT(host.dialogs.commands, ElementsAre(kQuitCommand));
}

TEST_F(LauncherTest, StaysOpenAfterEscapeAndAfterAFailedStart) {
    Install();
    // Cancel is passed over, the start fails because no program is there, and quit ends the run,
    // so only the last command remains.
    host.dialogs.commands = {platform::kCancelCommand, kStartGameCommand, kQuitCommand, kStartGameCommand};
    LauncherMain(host);
    EXPECT_THAT(host.dialogs.shown_boxes, Says("不能啟動遊戲。\n遊戲可能沒有被正確地安裝。"));
    EXPECT_THAT(host.dialogs.commands, ElementsAre(kStartGameCommand));
}

TEST_F(LauncherTest, KeepsTheMovieSettingAtZeroOrOne) {
    Install();
    // Only the number 1 is kept. Other numbers become 0, and so does the text "1", because its
    // type is wrong.
    const std::pair<RegistryValue, RegistryValue> cases[] = {{1U, 1U}, {7U, 0U}, {"1", 0U}};
    for (const auto& [before, after] : cases) {
        host.system.registry.Write(kSettingsKey, "MoviePlaySize", before);
        LauncherMain(host);
        EXPECT_EQ(host.system.registry.Read(kSettingsKey, "MoviePlaySize"), after);
    }
}

TEST_F(LauncherTest, RaisesARunningLauncherOrGameInstead) {
    Install();
    for (const std::string_view window : {kStartupWindowClass, platform::kGameWindowClass}) {
        host.system.windows = {std::string(window)};
        host.system.raised.clear();
        LauncherMain(host);
        EXPECT_THAT(host.system.raised, ElementsAre(window));
    }
    // Neither run got as far as opening its dialog.
    EXPECT_THAT(host.dialogs.shown_dialogs, IsEmpty());
}

TEST_F(LauncherTest, TurnsToTheSetupStarterWhenNotInstalled) {
    // A launcher window is open, but without an install entry the launcher does not look for it,
    // so nothing is raised.
    host.system.windows = {std::string(kStartupWindowClass)};
    LauncherMain(host);
    host.system.programs = {R"(D:\Plovane.exe)"};
    LauncherMain(host);
    // Only the first run, with no setup starter to be found, shows a box.
    EXPECT_THAT(host.dialogs.shown_boxes, Says("不能執行安裝程式。"));
    EXPECT_THAT(host.system.started, ElementsAre(StartedProgram{R"(D:\Plovane.exe)", R"(D:\)"}));
    EXPECT_THAT(host.system.raised, IsEmpty());
}

TEST_F(LauncherTest, SetupStarterStartsTheInstallerOrSaysThatItCannot) {
    SetupStarterMain(host);
    host.system.programs = {"setup.bin"};
    SetupStarterMain(host);
    EXPECT_THAT(host.dialogs.shown_boxes, Says("setup.bin 的啟動失敗。"));
    // The installer is given the system directory as its working directory, not the one it lies
    // in.
    EXPECT_THAT(host.system.started, ElementsAre(StartedProgram{"setup.bin", host.system.SystemDirectory()}));
}

TEST_F(LauncherTest, EachProgramHasItsOwnVersionCheck) {
    const struct {
        platform::SystemVersion version;
        bool launcher_runs;
        bool starter_runs;
    } cases[] = {
        {{Family::kWin32s, 3, 11}, false, false},
        {{Family::kWindows, 4, 0}, true, true},
        {{Family::kNt, 3, 50}, true, false},
        {{Family::kNt, 3, 51}, true, true},
    };
    // Both programs can be found, so the version is the only reason left for a box.
    host.system.programs = {R"(D:\Plovane.exe)", "setup.bin"};
    // A program counts as running if it shows no message box; the boxes of the run before are
    // cleared first.
    const auto runs = [this](void (*program)(platform::Host&)) {
        host.dialogs.shown_boxes.clear();
        program(host);
        return host.dialogs.shown_boxes.empty();
    };
    // Version 3.50 of the NT family tells the two checks apart: the launcher accepts it, while the
    // starter wants 3.51.
    for (const auto& test : cases) {
        host.system.version = test.version;
        EXPECT_EQ(runs(LauncherMain), test.launcher_runs) << test.version.minor;
        EXPECT_EQ(runs(SetupStarterMain), test.starter_runs) << test.version.minor;
    }
}

TEST_F(LauncherTest, CentresOnTheScreenButWithinTheWorkArea) {
    const platform::Rect screen{0, 0, 640, 480};
    // (640 - 301) / 2 is rounded down to 169.
    EXPECT_EQ(CenterInWorkArea({301, 200}, screen, screen), (platform::Rect{169, 140, 301, 200}));
    // The centre of the screen would give 170, 140. The work area starts at x = 200 and ends at y
    // = 300, so the window moves right to 200 and up to 100.
    EXPECT_EQ(CenterInWorkArea({300, 200}, screen, {200, 0, 440, 300}), (platform::Rect{200, 100, 300, 200}));
}

}  // namespace
}  // namespace tessaral
