// The forces' income in gold and provisions, and what follows when it does not cover their upkeep.
#pragma once

namespace tessaral {

/// Every quarter brings gold; the year's upkeep is paid in January.
void CollectCityGold();
/// The harvest comes in, and the year's rations go out, in July.
void CollectCityProvisions();

}  // namespace tessaral
