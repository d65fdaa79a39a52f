// The built game on the headless back end, with nobody in front of it.
#pragma once

#include "platform/headless/headless_host.h"
#include "platform/headless/temporary_folder.h"

namespace tessaral::tools {

/// While it lives it is the host for `RunGame`. Whatever waits for the player is dismissed with a right click, and the
/// files that the game writes go to a temporary folder, so that many can run side by side.
class UnattendedGame {
public:
    explicit UnattendedGame(platform::Size screen = platform::HeadlessOptions().screen);
    UnattendedGame(const UnattendedGame&) = delete;
    UnattendedGame& operator=(const UnattendedGame&) = delete;

    platform::HeadlessHost& Host() { return host_; }

    /// Writes a register of officers with no one in it: the opening tells of a missing one, and the editor needs it.
    void ProvideEmptyRegister();

    /// A wait that lasts beyond this much of the virtual clock, from now, throws a `HangError`.
    void AllowTime(platform::Time time);

private:
    const platform::TemporaryFolder folder_;
    platform::HeadlessHost host_;
};

}  // namespace tessaral::tools
