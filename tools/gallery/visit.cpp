/*
 * Runs a script against the real game in a forked child and collects the names of the screens that
 * the child wrote. The script queues its steps on the scripted input and then calls RunGame, which
 * queues the exit as the last step and starts the game; the pictures are written while the game
 * runs. Each name goes into a pipe once its picture is stored, and the parent reads the pipe to
 * its end before it collects the child's status. The list of kept screens and the success flag
 * change in the parent only.
 */
#include "tools/gallery/visit.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>

#include "app/game.h"
#include "app/opening/opening.h"
#include "app/opening/ruler_screen.h"
#include "framework/window/lifecycle.h"
#include "tools/autoplay/unattended_game.h"
#include "ui/dialogs/settings_dialog.h"

namespace tessaral::tools {
namespace {

/// Far more than any visit needs; a script that has lost its way would otherwise wait for ever.
constexpr std::chrono::hours kGameTime{4};
constexpr unsigned kRealSeconds = 120;
constexpr platform::Time kListeningStep{20};

std::vector<std::string> kept_screens;
bool all_went_through = true;

// An empty bitmap counts as blank too: all_of is then true without ever calling front().
bool IsBlank(const platform::Bitmap& screen) {
    return std::ranges::all_of(screen.pixels, [&](platform::Argb pixel) { return pixel == screen.pixels.front(); });
}

int RunInChild(const Gallery& gallery, Point desktop, const VisitScript& script, int report) {
    // Real time, unlike the game time allowed below. When it runs out, SIGALRM kills the child,
    // and VisitGame counts the visit as failed.
    alarm(kRealSeconds);
    UnattendedGame game;
    game.ProvideEmptyRegister();
    game.Host().display.SetDesktopRoom({desktop.x, desktop.y});
    game.AllowTime(kGameTime);
    Visit visit(gallery, game.Host(), report);
    const int status = script(visit);
    // A game that returns early may still give status 0 while later screens are missing, so
    // leftover steps are made a failure.
    if (!game.Host().input.IsScriptDone()) throw std::runtime_error("the game ended before the script");
    return status;
}

}  // namespace

Visit::Visit(const Gallery& gallery, platform::HeadlessHost& host, int report)
    : host(host), input(host.input), steps(host.input), gallery_(gallery), report_(report) {}

void Visit::Keep(const std::string& name) {
    input.Then([this, name] { Write(name); });
}

void Visit::KeepIfChanged(const std::string& name) {
    input.Then([this, name] {
        if (host.display.frame.ToBitmap().pixels != last_written_.pixels) Write(name);
    });
}

void Visit::BeginNewGame() {
    steps.ClickMenuRow(kNewGame);
    steps.ClickMenuRow(0);
    steps.ClickControl(kFirstForceButton);
    steps.ClickControl(kAcceptRulersButton);
    steps.ClickControl(kAcceptSettingsButton);
    steps.AwaitPlayersTurn();
}

void Visit::KeepAfter(std::initializer_list<platform::Time> delays, const std::string& name) {
    // Copied into a vector because the list's array is gone when the step runs. Delays of 100 and
    // 300 are both counted from this step, not one after the other.
    input.Then([this, delays = std::vector(delays), name] {
        for (const platform::Time delay : delays) KeepLater(delay, name + '_' + std::to_string(delay.count()));
    });
}

void Visit::KeepLater(platform::Time delay, const std::string& name) {
    input.After(delay, [this, name] { Write(name); });
}

void Visit::KeepOnSound(std::vector<std::string> files, platform::Time delay, const std::string& name) {
    input.Then(
        [this, files = std::move(files), delay, name] { ListenFor(files, host.audio.effects.size(), delay, name); });
}

void Visit::ListenFor(std::vector<std::string> files, std::size_t heard, platform::Time delay,
                      const std::string& name) {
    const std::vector<platform::Playback>& effects = host.audio.effects;
    const auto is_wanted = [&](const platform::Playback& effect) {
        return std::ranges::any_of(files, [&](const std::string& file) { return effect.file.ends_with(file); });
    };
    // Tests only the effects from index heard on: with heard at 3 and five effects, entries 3 and
    // 4 are tested, and the next look begins at 5.
    if (std::any_of(effects.begin() + static_cast<std::ptrdiff_t>(heard), effects.end(), is_wanted)) {
        input.After(delay, [this, name] { Write(name); });
        return;
    }
    input.After(kListeningStep, [this, files = std::move(files), heard = effects.size(), delay, name] {
        ListenFor(files, heard, delay, name);
    });
}

void Visit::Write(const std::string& name) {
    const platform::Bitmap screen = host.display.frame.ToBitmap();
    if (IsBlank(screen)) throw std::runtime_error(name + " is blank");
    // Stored before it is reported, so that a name in the pipe stands for a picture that was
    // added.
    gallery_.AddScreen(name, screen);
    last_written_ = screen;
    const std::string line = name + '\n';
    if (write(report_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        throw std::runtime_error("cannot report " + name);
    }
}

void Visit::Leave() {
    input.Then([] { throw ProgramExit{0}; });
}

int Visit::RunGame() {
    Leave();
    return tessaral::RunGame();
}

void VisitGame(const Gallery& gallery, Point desktop, const VisitScript& script) {
    int report[2];
    if (pipe(report) != 0) throw std::runtime_error("cannot open a pipe");
    // Text still buffered at the fork would be printed by both processes.
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
        close(report[0]);
        int status = EXIT_FAILURE;
        try {
            status = RunInChild(gallery, desktop, script, report[1]);
        } catch (const std::exception& error) {
            std::cerr << "gallery: a visit failed: " << error.what() << '\n';
        }
        std::cout.flush();
        std::exit(status);
    }
    // The parent's copy of the writing end must go first, or the read below would never see the
    // end of the pipe.
    close(report[1]);
    std::string names;
    char buffer[256];
    // Emptied before waitpid, since a child that fills the pipe would block and never exit.
    for (ssize_t got = 0; (got = read(report[0], buffer, sizeof buffer)) > 0;) names.append(buffer, got);
    close(report[0]);
    const std::size_t kept_before = kept_screens.size();
    for (std::size_t start = 0, end = 0; (end = names.find('\n', start)) != std::string::npos; start = end + 1) {
        kept_screens.push_back(names.substr(start, end - start));
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const bool kept = kept_screens.size() > kept_before;
        std::cerr << "gallery: a visit ended badly after " << (kept ? kept_screens.back() : "no screen") << '\n';
        all_went_through = false;
    }
}

const std::vector<std::string>& KeptScreens() { return kept_screens; }

bool AllVisitsWentThrough() { return all_went_through; }

}  // namespace tessaral::tools
