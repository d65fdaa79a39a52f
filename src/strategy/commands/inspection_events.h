// The conversations of an inspection, in which the player decides what his officer does.
#pragma once

#include "strategy/rules/inspection.h"

namespace tessaral {

/// Gives the experience that it adds to the inspection's own.
int RunInspectionEvent(const Inspection& visit, InspectionEvent event);

}  // namespace tessaral
