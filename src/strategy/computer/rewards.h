// The treasures and the gold with which a computer ruler keeps his officers loyal.
#pragma once

#include "strategy/computer/situation.h"

namespace tessaral {

/// The tales tie the treasure to this person.
bool IsFavouredTreasure(OfficerId officer, ItemId item);

/// Treasures are given even when no commands are left; gold is not.
void RewardComputerOfficers(const StrategicScratch& scratch);

}  // namespace tessaral
