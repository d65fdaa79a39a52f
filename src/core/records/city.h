// Reading and changing one city. Add... stops at the field's cap and Sub... at 0; both give the new value.
// To hand a city over, use core/rules/territory.h.
#pragma once

#include <string>

#include "core/records/game_records.h"
#include "core/records/stock.h"
#include "framework/base/geometry.h"

namespace tessaral {

/// A number without a city, kNoCity included, reaches the last city.
constexpr std::size_t CitySlotIndex(CityId c) { return c.valid() ? c.index() : kCityCount - 1; }

// A live reference into the running game. Rule out kNoCity before writing through it, or the last
// city is changed.
inline CityRecord& GetCityRecord(CityId c) { return Game().cities[CitySlotIndex(c)]; }
// Shares the slot rule of GetCityRecord, so kNoCity reads the last city's fixed data.
inline CityProfile& GetCityProfile(CityId c) { return Game().city_profiles[CitySlotIndex(c)]; }

// The place

/// Empty for kNoCity.
std::string GetCityName(CityId c);
/// The name in the middle of 4 columns.
std::string GetCityNameCentred(CityId c);
/// Neighbour 0..5; none when it has fewer.
CityId GetCityNeighbour(CityId c, int index);
// In the order of the profile, without the kNoCity entries that fill up the array.
CityList ListCityNeighbours(CityId c);
/// On the whole-country picture.
inline Point GetCityMapPoint(CityId c) { return GetCityProfile(c).country_point; }
/// On the scrolling main map.
inline Point GetCityMainMapPoint(CityId c) { return GetCityProfile(c).main_map_point; }
inline bool IsCityWaterside(CityId c) { return GetCityProfile(c).waterside; }
inline bool HasCitySeasonalColours(CityId c) { return GetCityProfile(c).seasonal_colours; }
inline bool HasCityMarket(CityId c) { return GetCityProfile(c).market; }

// Owner and officers

inline ForceId GetCityOwner(CityId c) { return IsNoCity(c) ? kNoForce : GetCityRecord(c).owner; }
// Changes this field alone. The chain of the force's cities, next_of_force and the force's
// first_city, stays as it was and has to be relinked separately.
inline void SetCityOwner(CityId c, ForceId force) { GetCityRecord(c).owner = force; }
// True for kNoCity as well, since GetCityOwner gives it kNoForce.
inline bool IsCityUnowned(CityId c) { return IsNoForce(GetCityOwner(c)); }
// Steps along the chain that starts at GetForceFirstCity. Test for kNoCity before each step,
// because its link would be the last city's.
inline CityId GetNextCityOfForce(CityId c) { return GetCityRecord(c).next_of_force; }

// Start of the list that SumCityOfficerSoldiers walks with GetNextOfficerInList; no officer when
// nobody serves here.
inline OfficerId GetCityOfficerHead(CityId c) { return GetCityRecord(c).serving_head; }
// Heads a list apart from the serving one, so the city's soldier totals leave these officers out.
inline OfficerId GetCityFreeOfficerHead(CityId c) { return GetCityRecord(c).free_head; }
inline OfficerId GetCityHiddenOfficerHead(CityId c) { return GetCityRecord(c).hidden_head; }
inline OfficerId GetCityTraineeHead(CityId c) { return GetCityRecord(c).trainee_head; }

// Economy

/// In hundreds.
inline int GetCityPopulation(CityId c) { return GetCityRecord(c).population; }
// Takes hundreds too and applies no cap: the highest proper value, 30000, stands for three million
// people.
inline void SetCityPopulation(CityId c, int value) { GetCityRecord(c).population = value; }
// Changes the record in place. The amount is in hundreds: 29990 plus 20 stops at 30000.
inline int AddCityPopulation(CityId c, int amount) {
    return RaiseStock(GetCityRecord(c).population, amount, kMaxPopulation);
}
// An amount of 5 removes 500 people.
inline int SubCityPopulation(CityId c, int amount) { return LowerStock(GetCityRecord(c).population, amount); }

inline int GetCityLoyalty(CityId c) { return GetCityRecord(c).loyalty; }
// The field is a single byte and nothing is clamped here, so keep the value within 0 to
// kMaxCityLoyalty.
inline void SetCityLoyalty(CityId c, int value) { GetCityRecord(c).loyalty = value; }
inline int AddCityLoyalty(CityId c, int amount) {
    return RaiseStock(GetCityRecord(c).loyalty, amount, kMaxCityLoyalty);
}
inline int SubCityLoyalty(CityId c, int amount) { return LowerStock(GetCityRecord(c).loyalty, amount); }

// Part of the city's fixed data, unlike the caps for loyalty or flood control, which are the same
// everywhere.
inline int GetCityMaxDevelopment(CityId c) { return GetCityProfile(c).max_development; }
inline int GetCityDevelopment(CityId c) { return GetCityRecord(c).development; }
inline void SetCityDevelopment(CityId c, int value) { GetCityRecord(c).development = value; }
// With a city maximum of 800, 790 plus 20 gives 800.
inline int AddCityDevelopment(CityId c, int amount) {
    return RaiseStock(GetCityRecord(c).development, amount, GetCityMaxDevelopment(c));
}
inline int SubCityDevelopment(CityId c, int amount) { return LowerStock(GetCityRecord(c).development, amount); }

inline int GetCityMaxCommerce(CityId c) { return GetCityProfile(c).max_commerce; }
inline int GetCityCommerce(CityId c) { return GetCityRecord(c).commerce; }
inline void SetCityCommerce(CityId c, int value) { GetCityRecord(c).commerce = value; }
// Capped by the city's own maximum, as development is.
inline int AddCityCommerce(CityId c, int amount) {
    return RaiseStock(GetCityRecord(c).commerce, amount, GetCityMaxCommerce(c));
}
inline int SubCityCommerce(CityId c, int amount) { return LowerStock(GetCityRecord(c).commerce, amount); }

inline int GetCityFloodControl(CityId c) { return GetCityRecord(c).flood_control; }
inline void SetCityFloodControl(CityId c, int value) { GetCityRecord(c).flood_control = value; }
inline int AddCityFloodControl(CityId c, int amount) {
    return RaiseStock(GetCityRecord(c).flood_control, amount, kMaxFloodControl);
}
inline int SubCityFloodControl(CityId c, int amount) { return LowerStock(GetCityRecord(c).flood_control, amount); }

inline int GetCityDefence(CityId c) { return GetCityRecord(c).defence; }
inline void SetCityDefence(CityId c, int value) { GetCityRecord(c).defence = value; }
// To raise defence within its cap of 999, use AddCityAttribute with kDefence.
inline int SubCityDefence(CityId c, int amount) { return LowerStock(GetCityRecord(c).defence, amount); }

// Soldiers

inline int GetCityReserve(CityId c) { return GetCityRecord(c).reserve; }
// The field is unsigned, so a negative value would become a huge reserve.
inline void SetCityReserve(CityId c, int value) { GetCityRecord(c).reserve = value; }
// Leaves training and morale alone, so the newcomers count as being as good as the soldiers
// already there.
inline int AddCityReserve(CityId c, int amount) {
    return RaiseStock(GetCityRecord(c).reserve, amount, kMaxCityReserve);
}
// Training and morale keep their values even when the reserve falls to 0. They then have no weight
// when AddCityReserveWithQuality brings in new soldiers.
inline int SubCityReserve(CityId c, int amount) { return LowerStock(GetCityRecord(c).reserve, amount); }
/// Unlike AddCityReserve, averages the newcomers' training and morale in.
int AddCityReserveWithQuality(CityId c, int training, int morale, int soldiers);
// One average for the whole reserve; the officers' own soldiers have no part in it.
inline int GetCityReserveMorale(CityId c) { return GetCityRecord(c).reserve_morale; }
inline void SetCityReserveMorale(CityId c, int value) { GetCityRecord(c).reserve_morale = value; }
inline int GetCityReserveTraining(CityId c) { return GetCityRecord(c).reserve_training; }
inline void SetCityReserveTraining(CityId c, int value) { GetCityRecord(c).reserve_training = value; }

/// Those led by the officers serving there; the reserve does not count.
int SumCityOfficerSoldiers(CityId c);
// Rounds down: 1250 soldiers give 12, and fewer than 100 give 0. Each call walks the officer list
// again, so keep the result if it is needed repeatedly.
inline int GetCitySoldierHundreds(CityId c) { return SumCityOfficerSoldiers(c) / 100; }
// Rounds down once, from the full sum: 1250 soldiers give 6.
inline int GetCitySoldiersPer200(CityId c) { return SumCityOfficerSoldiers(c) / 200; }

// Unrest

inline int GetCityUnrest(CityId c) { return GetCityRecord(c).unrest; }
// Does not apply kMaxUnrest; the caller keeps to it.
inline void SetCityUnrest(CityId c, int value) { GetCityRecord(c).unrest = value; }
// Stays at 0 once there. The force that caused the unrest remains recorded, which is why
// IsCityUnrestCausedBy looks at the unrest too.
inline int DecrementCityUnrest(CityId c) { return LowerStock(GetCityRecord(c).unrest, 1); }
inline ForceId GetCityUnrestForce(CityId c) { return GetCityRecord(c).unrest_force; }
inline void SetCityUnrestForce(CityId c, ForceId force) { GetCityRecord(c).unrest_force = force; }
// All three tests count: the recorded force can outlast the unrest, and unrest without a recorded
// force must not match kNoForce.
inline bool IsCityUnrestCausedBy(CityId c, ForceId force) {
    return GetCityUnrest(c) != 0 && !IsNoForce(force) && GetCityUnrestForce(c) == force;
}

// Disasters, harvests and the month's marks

/// Whether any of them is set.
inline bool TestCityFlags(CityId c, CityFlag flags) { return HasAny(GetCityRecord(c).flags, flags); }
// Adds to the flags already set; several can be joined with | in one call.
inline void SetCityFlags(CityId c, CityFlag flags) { GetCityRecord(c).flags |= flags; }
// Leaves the other flags as they are: clearing kPlague (1) from plague and flood (5) leaves kFlood
// (4). The month's marks share this field with disasters and harvests, so name exactly the flags
// to drop.
inline void ClearCityFlags(CityId c, CityFlag flags) {
    GetCityRecord(c).flags = Without(GetCityRecord(c).flags, flags);
}

// Plague is the one condition that GetCityAttribute reports in every season.
inline bool HasCityPlague(CityId c) { return TestCityFlags(c, CityFlag::kPlague); }
inline void SetCityPlague(CityId c) { SetCityFlags(c, CityFlag::kPlague); }
inline void ClearCityPlague(CityId c) { ClearCityFlags(c, CityFlag::kPlague); }

// The bare flag, true in winter as well; the season is considered only in GetCityAttribute.
inline bool HasCityLocusts(CityId c) { return TestCityFlags(c, CityFlag::kLocusts); }
inline void SetCityLocusts(CityId c) { SetCityFlags(c, CityFlag::kLocusts); }
inline void ClearCityLocusts(CityId c) { ClearCityFlags(c, CityFlag::kLocusts); }

// Tells whether the flag is set in any season, while the attribute is 1 only in summer.
// ClearCityFlags with kFlood removes it.
inline bool HasCityFlood(CityId c) { return TestCityFlags(c, CityFlag::kFlood); }
inline void SetCityFlood(CityId c) { SetCityFlags(c, CityFlag::kFlood); }

// Follows the same summer rule as the flood when read as an attribute.
inline bool HasCityTyphoon(CityId c) { return TestCityFlags(c, CityFlag::kTyphoon); }
inline void SetCityTyphoon(CityId c) { SetCityFlags(c, CityFlag::kTyphoon); }

inline bool HasCityGoodHarvest(CityId c) { return TestCityFlags(c, CityFlag::kGoodHarvest); }
// Does not clear kPoorHarvest: the two are separate bits, and a caller who wants just one must
// clear the other.
inline void SetCityGoodHarvest(CityId c) { SetCityFlags(c, CityFlag::kGoodHarvest); }
inline void ClearCityGoodHarvest(CityId c) { ClearCityFlags(c, CityFlag::kGoodHarvest); }

inline bool HasCityPoorHarvest(CityId c) { return TestCityFlags(c, CityFlag::kPoorHarvest); }
inline void SetCityPoorHarvest(CityId c) { SetCityFlags(c, CityFlag::kPoorHarvest); }
inline void ClearCityPoorHarvest(CityId c) { ClearCityFlags(c, CityFlag::kPoorHarvest); }

inline bool HasCitySoldiersRaised(CityId c) { return TestCityFlags(c, CityFlag::kSoldiersRaised); }
inline void SetCitySoldiersRaised(CityId c) { SetCityFlags(c, CityFlag::kSoldiersRaised); }
inline void ClearCitySoldiersRaised(CityId c) { ClearCityFlags(c, CityFlag::kSoldiersRaised); }

// Removed through ClearCityFlags, which can drop this and the other marks of the month in one
// call.
inline bool HasCityLevied(CityId c) { return TestCityFlags(c, CityFlag::kLevied); }
inline void SetCityLevied(CityId c) { SetCityFlags(c, CityFlag::kLevied); }

inline bool IsCityInspected(CityId c) { return TestCityFlags(c, CityFlag::kInspected); }
inline void SetCityInspected(CityId c) { SetCityFlags(c, CityFlag::kInspected); }

// By attribute. What an attribute does not support gives 0 and changes nothing.

int GetCityAttribute(CityId c, CityAttribute attribute);
/// Up to kReserveTraining.
void SetCityAttribute(CityId c, CityAttribute attribute, int value);
// Gives 0 for plague, harvests and the other conditions although their value can be 1, so it is no
// upper bound for those.
int GetCityAttributeMax(CityId c, CityAttribute attribute);
/// Up to kDefence.
int AddCityAttribute(CityId c, CityAttribute attribute, int amount);
// Stops at 0: defence 5 less 10 gives 0.
int SubCityAttribute(CityId c, CityAttribute attribute, int amount);

}  // namespace tessaral
