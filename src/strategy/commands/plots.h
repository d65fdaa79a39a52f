// The plot commands: a defector, a governor's independence, a riot, sabotage and rumours.
#pragma once

namespace tessaral {

/// Items 0..4, in that order. True when the plot was tried, whatever came of it.
bool CommandPlotGroup(int item);

}  // namespace tessaral
