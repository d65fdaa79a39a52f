// Appointing the adviser, generals and governors, and dismissing an officer. None of it uses a command.
#pragma once

namespace tessaral {

/// True when the force's figures may have changed.
bool CommandAppointmentsMenu();

}  // namespace tessaral
