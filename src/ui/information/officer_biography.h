// The few lines of a historical person's life.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

void ShowOfficerBiography(OfficerId officer);

}  // namespace tessaral
