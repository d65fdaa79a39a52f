// Officers die of old age, and leave behind what they can.
#pragma once

namespace tessaral {

void RunNaturalDeaths();

}  // namespace tessaral
