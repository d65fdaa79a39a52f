#include "core/game_observer.h"

namespace tessaral {
namespace {

GameObserver* installed = nullptr;

}  // namespace

GameObserver& GetGameObserver() {
    static GameObserver silent;
    return installed != nullptr ? *installed : silent;
}

void SetGameObserver(GameObserver* observer) { installed = observer; }

}  // namespace tessaral
