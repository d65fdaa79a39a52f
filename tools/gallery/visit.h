// Screens as the player sees them: the real program on the headless host, with the built game, driven by a script.
// Each visit is a process of its own, as a game is for a player, so that no visit leaves anything to the next:
//
//     VisitGame(gallery, kUsualDesktop, [](Visit& visit) {
//         visit.Keep("opening");
//         visit.steps.ClickMenuRow(0);
//         visit.Keep("scenarios");
//         return visit.RunGame();
//     });
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/base/geometry.h"
#include "platform/headless/headless_host.h"
#include "tools/gallery/gallery.h"
#include "tools/screen_steps/screen_steps.h"

namespace tessaral::tools {

/// The room that the desktop has for the game's window: from 800 across the game first asks which size is wanted.
inline constexpr Point kUsualDesktop{640, 480};
inline constexpr Point kWideDesktop{1024, 720};
inline constexpr Point kLowDesktop{640, 410};

class Visit {
public:
    Visit(const Gallery& gallery, platform::HeadlessHost& host, int report);

    // Steps of the script.

    /// Writes the screen to `name`.png.
    void Keep(const std::string& name);
    /// The same, unless the screen is still the one written last.
    void KeepIfChanged(const std::string& name);
    /// From the opening menu to the first turn of the first ruler of the first scenario, with the settings as they are.
    void BeginNewGame();
    /// Writes the screen to `name`_`milliseconds`.png once each of these times has passed from the next step,
    /// whatever the game then waits for: in the middle of an animation, or while a timed message is shown.
    void KeepAfter(std::initializer_list<platform::Time> delays, const std::string& name);
    /// Not a step: writes the screen to `name`.png once this long has passed from now. For a screen that the game
    /// shows for a while, without waiting for input.
    void KeepLater(platform::Time delay, const std::string& name);
    /// Writes the screen to `name`.png so long after the first of these sound effects is next heard, whenever that is.
    void KeepOnSound(std::vector<std::string> files, platform::Time delay, const std::string& name);
    /// Runs the whole program, from its start, through the script, and ends it after the last step.
    int RunGame();

    platform::HeadlessHost& host;
    platform::ScriptedInput& input;
    ScreenSteps steps;

private:
    void Write(const std::string& name);
    /// Ends the program where it is, as the last step.
    void Leave();
    void ListenFor(std::vector<std::string> files, std::size_t heard, platform::Time delay, const std::string& name);

    const Gallery& gallery_;
    int report_;
    platform::Bitmap last_written_;
};

/// Writes the script and runs the game; gives the program's status.
using VisitScript = std::function<int(Visit&)>;

/// Runs the script in a child process. A visit that fails says why, and the gallery goes on with the next.
void VisitGame(const Gallery& gallery, Point desktop, const VisitScript& script);

/// The screens that all visits so far have kept, in order.
const std::vector<std::string>& KeptScreens();
/// Whether each visit has gone to its end.
bool AllVisitsWentThrough();

}  // namespace tessaral::tools
