// The letter in which a player's trainee tells what he has seen in a foreign city.
#pragma once

#include "calendar/training/trainee.h"

namespace tessaral {

/// Its bearer may be a free officer, who then asks to serve.
void ReportForeignCity(const Trainee& trainee);

}  // namespace tessaral
