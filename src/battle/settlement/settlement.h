// Writes a battle's outcome back into the game's records: the city, provisions, garrison, captives and the ally's pay.
#pragma once

#include <functional>

#include "core/records/ids.h"

namespace tessaral {

/// The two matters of strategy that a settlement needs; its caller knows them.
struct SettlementServices {
    /// Appoints the city's governor, asking a player where he has a choice.
    std::function<void(CityId)> choose_governor;
    /// How well the officer would fight near the battle city; a computer leaves its best there.
    std::function<int(OfficerId)> strength_nearby;
};

/// For every battle, whether shown, quick or decided by a retreat. The winning camp must be set. Afterwards every
/// officer is in a city again, free or dead, and nobody has a unit.
void SettleBattle(const SettlementServices& services);

}  // namespace tessaral
