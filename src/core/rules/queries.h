// Lists of the officers, cities and forces that pass a filter. To pick from a list or sort it, see ordering.h.
//
// A ...Keyed query also leaves out every candidate whose key is 0. It asks the filter and then the key for one
// candidate after another, so a key may draw random numbers or change the records.
#pragma once

#include <cstdint>

#include "core/records/bit_mask.h"
#include "core/records/ids.h"
#include "core/records/officer_record.h"
#include "core/rules/ordering.h"

namespace tessaral {

/// An officer passes when no exclusion and at least one acceptance applies to him.
enum class OfficerFilter : std::uint16_t {
    kOrdinary = 0x0001,
    kStrategists = 0x0002,
    kGenerals = 0x0004,
    kGovernors = 0x0008,
    kRulers = 0x0010,
    kFree = 0x0040,
    kUndiscovered = 0x0080,
    kTrainees = 0x0400,

    kExceptActed = 0x0020,
    kExceptRulers = 0x1000,
    kExceptGovernors = 0x2000,

    kServing = kOrdinary | kStrategists | kGenerals | kGovernors | kRulers,  // 31
    kAvailable = kServing | kExceptActed,                                    // 63
    kServingOrFree = kServing | kFree,                                       // 95
    kServingOrTraining = kServing | kTrainees,                               // 1055
    kInPlay = kServing | kFree | kUndiscovered | kTrainees,                  // 1247
    kVassals = kServing | kExceptRulers,                                     // 4127
    kNonGovernors = kServing | kExceptGovernors,                             // 8223
};
template <>
inline constexpr bool kIsBitMask<OfficerFilter> = true;

/// Relative to a city or to a force. A city passes when it meets every requirement and has one of the named owners.
enum class CityFilter : std::uint16_t {
    kAll = 0,

    // Owners; naming none accepts any.
    kOwn = 0x0001,
    kForeign = 0x0002,
    kUnowned = 0x0004,
    kAnyOwner = 0x0020,

    // Requirements
    kAdjacent = 0x0008,
    kConnected = 0x0100,  ///< Only relative to a city.
    kAttackable = 0x0200,
    kMarket = 0x4000,
};
template <>
inline constexpr bool kIsBitMask<CityFilter> = true;

/// Relative to a force, which is itself never listed.
enum class ForceFilter : std::uint16_t {
    kExisting = 0,
    kDestroyed = 0x0001,  ///< The free slots instead; the other flags then do not apply.
    kAllied = 0x0002,
    kNotAllied = 0x0010,
    kBordering = 0x0100,
};
template <>
inline constexpr bool kIsBitMask<ForceFilter> = true;

// Officers. Unless `duties` is kNone he must hold one of them. The dead and those on standby are never listed.

bool PassesOfficerFilter(OfficerId officer, OfficerFilter filter, Duty duties = Duty::kNone);

/// In list order: serving, free, undiscovered, in training.
OfficerList CollectCityOfficers(OfficerFilter filter, CityId city, Duty duties = Duty::kNone);
OfficerList CollectCityOfficersKeyed(OfficerFilter filter, CityId city, const OfficerKey& key,
                                     Duty duties = Duty::kNone);
/// In slot order; kNoForce stands for any force or none.
OfficerList CollectForceOfficers(OfficerFilter filter, ForceId force, Duty duties = Duty::kNone);
OfficerList CollectForceOfficersKeyed(OfficerFilter filter, ForceId force, const OfficerKey& key,
                                      Duty duties = Duty::kNone);
OfficerList CollectAllOfficers(OfficerFilter filter, Duty duties = Duty::kNone);
OfficerList CollectAllOfficersKeyed(OfficerFilter filter, const OfficerKey& key, Duty duties = Duty::kNone);
/// The serving and free officers there who secretly work for the force; kNoForce stands for any.
OfficerList CollectPlantedAgentsInCity(CityId city, ForceId force);

// Cities, in rising order.

bool PassesCityFilter(CityId reference, CityId city, CityFilter filter);
bool PassesForceCityFilter(ForceId force, CityId city, CityFilter filter);

CityList CollectCities(CityFilter filter, CityId reference);
CityList CollectCitiesKeyed(CityFilter filter, CityId reference, const CityKey& key);
CityList CollectForceCities(CityFilter filter, ForceId force);
CityList CollectForceCitiesKeyed(CityFilter filter, ForceId force, const CityKey& key);
CityList CollectAllCities(CityFilter filter = CityFilter::kAll);
CityList CollectAllCitiesKeyed(CityFilter filter, const CityKey& key);

// Forces, in rising order.

bool PassesForceFilter(ForceFilter filter, ForceId reference, ForceId force);

ForceList CollectForces(ForceFilter filter, ForceId reference);
ForceList CollectForcesKeyed(ForceFilter filter, ForceId reference, const ForceKey& key);
ForceList CollectAllForces(ForceFilter filter = ForceFilter::kExisting);
ForceList CollectAllForcesKeyed(ForceFilter filter, const ForceKey& key);

}  // namespace tessaral
