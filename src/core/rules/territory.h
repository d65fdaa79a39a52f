// A force's cities: winning and losing them, and what they add up to.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// In the order in which it won them. A copy, safe to walk while cities change hands.
CityList ListForceCityChain(ForceId force);
void AppendCityToForceChain(ForceId force, CityId city);
void RemoveCityFromForceChain(ForceId force, CityId city);

/// Gives the city to the force, or to nobody. Its unrest ends and its people judge the new owner by his prestige.
/// The map is not redrawn.
void TransferCity(CityId city, ForceId force);
/// The city leaves its owner and forgets its serving list; the officers' own records are not touched.
void MakeCityUnowned(CityId city);

bool IsUnificationReached();
bool IsPlayerCity(CityId city);
/// The ruler of its owner; none for an unowned city.
OfficerId GetCityRulerOfficer(CityId city);

/// Where its ruler is; none while he is not in a city of his own.
CityId GetForceCapital(ForceId force);
/// Where those who come home report: its capital, or else its first city.
CityId GetForceSeat(ForceId force);
/// 0..1000: its reputation, its people's loyalty and the imperial seal.
int GetForcePrestige(ForceId force);
/// Above the easy level an adviser advises only when he is with the ruler.
OfficerId GetUsableAdvisor(ForceId force);
/// Those led by the officers in its cities.
int GetForceTotalSoldiers(ForceId force);
/// Those serving in its cities.
int CountForceOfficers(ForceId force);

}  // namespace tessaral
