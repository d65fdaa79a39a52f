// Turning a command down before it has begun.
#pragma once

#include "ui/dialogs/message_box.h"

namespace tessaral {

/// Tells the player why, and gives the command's result: `if (cities.empty()) return Refuse(msg::kNoCityToTrain);`
inline bool Refuse(Message<> reason) {
    ShowMessageNumber(reason);
    return false;
}

}  // namespace tessaral
