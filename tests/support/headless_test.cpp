/*
 * Sets up and takes down the headless program around a test. The constructor hands the temporary
 * folder to the host, then prepares the graphics and the sound device; the destructor closes the
 * sound and resets the message pump while the host still exists, since members are destroyed after
 * its body.
 */
#include "tests/support/headless_test.h"

#include <cstdlib>
#include <filesystem>

#include "framework/graphics/draw_state.h"
#include "framework/graphics/surface.h"
#include "framework/input/message_pump.h"
#include "framework/sound/music.h"
#include "platform/headless/game_copy.h"
#include "tests/support/built_game.h"

namespace tessaral {
namespace {

constexpr Point kSurfaceSize{640, 480};

}  // namespace

HeadlessTest::HeadlessTest(platform::Size screen) : host({.screen = screen, .game_folder = game_folder.Path()}) {
    input.time_limit = std::chrono::hours(1);
    SetScreenSize(kSurfaceSize);
    ResetGraphics();
    OpenCdAudioDevice();
}

HeadlessTest::~HeadlessTest() {
    CloseCdAudio();
    ResetMessagePump();
}

void HeadlessTest::UseBuiltGame() {
    platform::LinkGameFiles(BuiltGameFolder(), game_folder.Path(), platform::WrittenFiles::kCopied);
}

// Without the variable nothing is written; otherwise missing folders are created and a failed save
// fails the test.
void HeadlessTest::SaveFrame(const std::string& name) const {
    const char* folder = std::getenv("TESSARAL_FRAMES");
    if (folder == nullptr) return;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(host.display.SavePng(std::string(folder) + '/' + name + ".png"));
}

platform::Time HeadlessTest::TimeOf(const std::function<void()>& action) {
    const platform::Time start = input.Now();
    action();
    return input.Now() - start;
}

}  // namespace tessaral
