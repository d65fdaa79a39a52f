// The commands that post officers: to another city, or to a duty. Each gives true when it was carried out.
#pragma once

namespace tessaral {

bool CommandMoveOfficers();
/// `item` is the duty's button, 0..5. Uses no command.
bool CommandAssignDuty(int item);

}  // namespace tessaral
