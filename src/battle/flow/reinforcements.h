// Units whose march ends enter the field in the morning.
#pragma once

namespace tessaral {

/// Counts every march down by a day and places those who arrive. A famous officer with a great army heartens his camp.
void ArriveReinforcements();

}  // namespace tessaral
