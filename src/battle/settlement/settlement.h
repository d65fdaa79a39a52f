// Writes a battle's outcome back into the game's records: the city, provisions, garrison, captives and the ally's pay.
#pragma once

namespace tessaral {

/// For every battle, whether shown, quick or decided by a retreat. The winning camp must be set. Afterwards every
/// officer is in a city again, free or dead, and nobody has a unit.
void SettleBattle();

}  // namespace tessaral
