// Attackers take castles and defenders take the supply depot by standing on them.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// True when the capture ended the battle. Otherwise the townspeople may show what they think of the invader.
bool CaptureCastle(OfficerId officer);

/// True when provisions were taken.
bool CaptureDepot(OfficerId officer);

/// Both, for the cell on which the unit stands.
void CheckCaptures(OfficerId officer);

}  // namespace tessaral
