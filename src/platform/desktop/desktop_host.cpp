/*
 * Finds the folder with the game's files and builds the desktop back end. The host owns every part
 * and hands out references that last as long as it does. The parts refer to one another, so the
 * order of its members matters.
 */
#include "platform/desktop/desktop_host.h"

#include <filesystem>

#include "platform/desktop/desktop_audio.h"
#include "platform/desktop/desktop_dialogs.h"
#include "platform/desktop/desktop_display.h"
#include "platform/desktop/desktop_events.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/desktop_video.h"
#include "platform/desktop/screen.h"
#include "platform/game_folder.h"

namespace tessaral::platform {
namespace {

namespace fs = std::filesystem;

fs::path FindGameFolder() {
    std::error_code error;
    fs::path working_directory = fs::current_path(error);
    for (const fs::path& file : fs::directory_iterator(working_directory, error)) {
        // The comparison is case-sensitive, and one matching file is enough.
        if (file.extension() == ".JX") return working_directory;
    }
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    // The link's target includes the program's name, so its parent is the folder. If the link
    // cannot be read, the working directory has to do.
    return error ? working_directory : program.parent_path();
}

class DesktopHost final : public Host {
public:
    Display& GetDisplay() override { return display_; }
    EventSource& GetEvents() override { return events_; }
    Audio& GetAudio() override { return audio_; }
    Video& GetVideo() override { return video_; }
    Dialogs& GetDialogs() override { return dialogs_; }
    System& GetSystem() override { return system_; }

private:
    // Members are destroyed from last to first. The video thus closes its movie while the audio
    // and the display it must tell are still there, and the screen goes last.
    Screen screen_;
    DesktopDisplay display_{screen_};
    // The events drive the sound and the movie, which in turn read the events' clock.
    DesktopEvents events_{screen_, display_, audio_, video_};
    DesktopAudio audio_{events_};
    DesktopVideo video_{events_, display_, audio_};
    DesktopDialogs dialogs_{screen_, display_, events_};
    DesktopSystem system_;
};

}  // namespace

std::unique_ptr<Host> MakeDesktopHost() {
    SetGameFolder(FindGameFolder());
    return std::make_unique<DesktopHost>();
}

}  // namespace tessaral::platform
