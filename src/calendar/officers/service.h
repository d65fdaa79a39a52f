// Officers leave masters who do not deserve them, and free officers look for one.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// Hermits and seers do not stay long, least of all with a ruler of little name.
void RunSpecialPersonDepartures();
/// At most one officer of a force a month.
void RunDesertionsFromWeakRulers();

/// Free officers, and agents who pose as such, offer themselves to the owners of their cities.
void RunServiceOffers();

}  // namespace tessaral
