// The mark by which a historical event says that the death or the secession now under way is its own doing.
#pragma once

#include "core/records/game_state.h"

namespace tessaral {

/// While it is set a secession brings no news of its own, and Lu Bu takes over from a dead master.
inline constexpr int kScriptedUpheavalBit = 79;

inline bool IsUpheavalScripted() { return TestEventBit(kScriptedUpheavalBit); }

/// Holds the mark for as long as it lives.
class ScriptedUpheaval {
public:
    ScriptedUpheaval() { SetEventBit(kScriptedUpheavalBit); }
    ~ScriptedUpheaval() { ClearEventBit(kScriptedUpheavalBit); }
    ScriptedUpheaval(const ScriptedUpheaval&) = delete;
    ScriptedUpheaval& operator=(const ScriptedUpheaval&) = delete;
};

}  // namespace tessaral
