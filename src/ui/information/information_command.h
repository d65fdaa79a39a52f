// The information command: the map of the whole country, from which every list and window can be reached.
#pragma once

namespace tessaral {

/// Returns when the player leaves the map. The scroll cursors stay off only when `scroll_cursors` is false.
void RunInformationCommand(bool scroll_cursors = true);

}  // namespace tessaral
