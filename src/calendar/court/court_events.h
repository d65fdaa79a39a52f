// What happens at the rulers' courts each month: a visit from a judge of men, and a private matter or a windfall.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

void RunRulerEvents();
void RunRulerEventsFor(ForceId force);

/// Now and then one of the wandering judges of men calls, and his verdict makes or mars the ruler's name.
void RunCourtAudience(ForceId force);
/// What a computer ruler gets in place of the private matters.
void RunComputerRulerFortune(ForceId force);

}  // namespace tessaral
