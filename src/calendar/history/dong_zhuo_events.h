// The historical events of Dong Zhuo's rule.
#pragma once

namespace tessaral {

/// Wang Yun's plot, from the banquet to the tyrant's death.
void RunChainPlotEvents();
/// The league of the eastern lords, and the burning of Luoyang.
void RunLeagueEvents();

}  // namespace tessaral
