// Runs the byte code of message scripts. The game uses it through format_message.h.
//
// Any bytes are safe to run: a script stays inside its section, and one that goes astray or never ends is broken off.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/script/script_presenter.h"
#include "core/script/variables.h"
#include "framework/base/bytes.h"
#include "framework/sound/music.h"

namespace tessaral {

/// What a run leaves for the next: the variables that a message is not given, and the music that a script put aside.
struct ScriptMemory {
    ScriptVariables variables;
    std::optional<MusicPiece> remembered_music;
};

/// The messages that a run finds by number, and the memory that it shares with other runs. It owns neither, since the
/// messages are loaded once while the memory is forgotten by a fresh run.
struct ScriptMachine {
    const std::vector<Bytes>& sections;
    ScriptMemory& memory;
};

struct ScriptOutcome {
    std::string text;
    /// 0 for a script that is missing or was broken off.
    int result = 0;
};

ScriptOutcome RunScript(ScriptMachine machine, ScriptPresenter& presenter, int message);
/// Runs code that is in no section. It may call the machine's messages.
ScriptOutcome RunScript(ScriptMachine machine, ScriptPresenter& presenter, ByteSpan code);

}  // namespace tessaral
