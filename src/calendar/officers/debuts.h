// Officers come of age and enter the game.
#pragma once

namespace tessaral {

/// The registered officers who have turned fifteen, then those of the scenario whose year has come and for whom there
/// is a slot.
void DebutStandbyOfficers();

}  // namespace tessaral
