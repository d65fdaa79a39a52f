// The computer's part of a side's turn.
#pragma once

namespace tessaral {

/// Acts with every delegated unit of the current side. True when the battle is over.
bool RunDelegatedUnits();

}  // namespace tessaral
