// The famous episodes of the age. Each is a script in data/messages/events/, which decides whether it happens now and
// how it ends; the code here runs them all every month and applies each outcome. See docs/data/events.md.
#pragma once

namespace tessaral {

/// A fictional game has only the offer of the throne to the largest force.
void RunHistoricalEvents();

}  // namespace tessaral
