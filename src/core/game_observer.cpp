/*
 * Keeps one pointer to the installed observer and hands out a shared do-nothing one while it is
 * null.
 */
#include "core/game_observer.h"
#include "framework/base/run_state.h"

namespace tessaral {
namespace {

RunState<GameObserver*> installed{nullptr};

}  // namespace

GameObserver& GetGameObserver() {
    static GameObserver silent;
    return *installed != nullptr ? **installed : silent;
}

void SetGameObserver(GameObserver* observer) { *installed = observer; }

}  // namespace tessaral
