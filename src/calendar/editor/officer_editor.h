// The editor in which the player registers officers of his own, reached from the opening menu.
#pragma once

namespace tessaral {

/// Reads NBDATA.JX, runs the editor's menu until the player leaves, and writes the file when he asks.
void RunOfficerEditor();

}  // namespace tessaral
