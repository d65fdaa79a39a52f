// What a trainee may do for the people, or by himself. Each tells whether it happened.
#pragma once

#include "calendar/training/trainee.h"

namespace tessaral {

bool RelieveFamine(const Trainee& trainee);
bool RelievePlague(const Trainee& trainee);
bool FindTreasure(const Trainee& trainee);
/// He may learn the naval formation from it.
bool FightRiverPirates(const Trainee& trainee);
bool TrainAlone(const Trainee& trainee);

}  // namespace tessaral
