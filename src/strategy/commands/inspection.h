// The inspection command: an officer goes among the people of a city.
#pragma once

namespace tessaral {

/// True when he went.
bool CommandInspectCity();

}  // namespace tessaral
