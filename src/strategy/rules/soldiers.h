// Raising soldiers into a city's reserve, by conscription or as volunteers, and training those whom its officers lead.
// Each effect is a military officer's task and uses a command.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// For raising and for training.
constexpr int kDrillVigour = 30;
constexpr int kMaxVolunteerGold = 2000;

enum class Levy { kConscripts, kVolunteers };
enum class RaiseFunds { kEnough, kNoGold, kNoProvisions };

/// Volunteers bring their own food.
RaiseFunds CheckRaiseFunds(ForceId force, Levy levy);
bool CanRaiseSoldiersInCity(CityId city);
CityList ListRaiseCities(ForceId force);

/// How many more soldiers the officers serving there could lead.
int GetFreeSoldierCapacity(CityId city);

struct RaiseLimits {
    int free_capacity = 0;
    int largest_amount = 0;  ///< 0 when the city or its owner cannot raise any.
};

/// Draws a random number unless the largest amount is 0.
RaiseLimits ConscriptionLimit(CityId city, Levy levy);
void RaiseSoldiersFromPopulation(ForceId force, CityId city, OfficerId officer, int amount);

/// The same all month long.
int VolunteerCount(ForceId force, OfficerId officer, int gold);
/// Gives how many enlisted: 0 when too few came, and then the gold is kept.
int HireVolunteers(ForceId force, CityId city, OfficerId officer, int gold);

int CountOfficersNeedingTraining(CityId city);
CityList ListTrainingCities(ForceId force);
void TrainOfficerTroops(CityId city, OfficerId leader);

}  // namespace tessaral
