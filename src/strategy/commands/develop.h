// The development command: one command sets the domestic officers of any number of cities to work.
#pragma once

namespace tessaral {

/// True when it was carried out.
bool CommandDevelop();

}  // namespace tessaral
