// What happens of itself as time passes, in the order in which it happens.
#pragma once

namespace tessaral {

void RunMonthlyEvents();
/// In January, April, July and October. Steps that belong to one season test it themselves.
void RunSeasonalEvents();
/// In January.
void RunYearlyEvents();

}  // namespace tessaral
