/*
 * Points the scripted input at the audio for its music ends, and sets a game folder only if one is
 * named.
 */
#include "platform/headless/headless_host.h"

#include "platform/game_folder.h"

namespace tessaral::platform {

HeadlessHost::HeadlessHost(const HeadlessOptions& options) : display(options.screen) {
    input.ReportMusicEndsOf(audio);
    if (!options.game_folder.empty()) SetGameFolder(options.game_folder);
}

}  // namespace tessaral::platform
