// The back end for tests and tools: no window, no device, no real time. The same input gives the same run.
//
//     HeadlessHost host({.screen = {1024, 768}, .game_folder = folder});
//     host.input.Click({100, 40}).Then([&] { host.display.SavePng("menu.png"); }).Type("\r");
//     RunTheGame();
#pragma once

#include "platform/headless/headless_dialogs.h"
#include "platform/headless/headless_display.h"
#include "platform/headless/headless_media.h"
#include "platform/headless/headless_system.h"
#include "platform/headless/scripted_input.h"
#include "platform/host.h"

namespace tessaral::platform {

struct HeadlessOptions {
    /// Too narrow for the game to ask which window size is wanted, and high enough for 480 lines.
    Size screen{768, 576};
    /// Empty leaves the game folder as it is.
    std::string game_folder;
};

class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(const HeadlessOptions& options = {});

    Display& GetDisplay() override { return display; }
    EventSource& GetEvents() override { return input; }
    Audio& GetAudio() override { return audio; }
    Video& GetVideo() override { return video; }
    Dialogs& GetDialogs() override { return dialogs; }
    System& GetSystem() override { return system; }

    HeadlessDisplay display;
    ScriptedInput input;
    HeadlessAudio audio{input};
    HeadlessVideo video{input};
    HeadlessDialogs dialogs;
    HeadlessSystem system;
};

}  // namespace tessaral::platform
