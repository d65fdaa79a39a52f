// The information command: the map of the whole country, from which every list and window can be reached.
#pragma once

namespace tessaral {

/// Returns when the player leaves the map. Away from the main screen, pass false: the strategic map is not at hand.
void RunInformationCommand(bool scroll_cursors = true);

}  // namespace tessaral
