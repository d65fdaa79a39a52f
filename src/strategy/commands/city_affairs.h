// The commands of city affairs: planting an agent, training, trade and inspection.
#pragma once

namespace tessaral {

/// Items 0..3, in that order. True when the command was carried out.
bool CommandCityAffairsGroup(int item);

}  // namespace tessaral
