// How a computer ruler finds officers, and lures them away from his neighbours.
#pragma once

#include "strategy/computer/situation.h"

namespace tessaral {

enum class RecruitScope {
    kPlayersOfficers,
    kEverybody,  ///< The free officers of his own land, and those who serve any neighbour.
};

/// Approaches the ablest of those whom one of the city's officers is likely to win.
void RecruitComputerOfficers(const StrategicScratch& scratch, CityId city, RecruitScope scope);

/// Searches only where the search will find somebody.
void SearchComputerCity(const StrategicScratch& scratch, CityId city);

}  // namespace tessaral
