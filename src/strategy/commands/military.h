// The military commands: conscription, volunteers, training and plunder.
#pragma once

namespace tessaral {

/// `item` is 0..3, in that order. True when it was carried out.
bool CommandMilitaryGroup(int item);

}  // namespace tessaral
