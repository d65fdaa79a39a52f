// In July, while the Han still reigns, the emperor turns to the rulers.
#pragma once

namespace tessaral {

/// The first that applies of a call to arms, a plea for gold, a gift and a mediation.
void RunJulyEvents();
/// In October the emperor asks after the city that he was promised.
void SettleJulyRequests();

}  // namespace tessaral
