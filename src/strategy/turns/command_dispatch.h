// From a button of the command panel to the command that it stands for.
#pragma once

#include "ui/main_screen/main_command.h"

namespace tessaral {

/// True when the command was carried out; for rest and the system commands, when the turn is to end.
bool DispatchMainCommand(MainCommand command);

}  // namespace tessaral
