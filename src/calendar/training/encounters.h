// The free officers whom a trainee may meet, and learn from or win over. Each tells whether it happened.
#pragma once

#include "calendar/training/trainee.h"

namespace tessaral {

bool MeetTeacher(const Trainee& trainee);
bool MakeAcquaintance(const Trainee& trainee);
bool Spar(const Trainee& trainee);
/// A brutish free officer of the city, if there is one, is their chief.
bool FightBandits(const Trainee& trainee);

}  // namespace tessaral
