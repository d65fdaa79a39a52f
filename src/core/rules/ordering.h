// Picking from, sorting and shuffling lists of officers, cities and forces.
//
// Keys count as unsigned 16-bit numbers. Each is asked for once, in list order, so it may draw random numbers.
#pragma once

#include <functional>

#include "core/records/ids.h"
#include "core/records/officer.h"
#include "framework/base/sort.h"

namespace tessaral {

using OfficerKey = std::function<int(OfficerId)>;
using CityKey = std::function<int(CityId)>;
using ForceKey = std::function<int(ForceId)>;

// The entry with the highest or lowest key; none when there is none. A key of 0 rules an entry out, and an entry that
// ties with the best so far replaces it on the toss of a coin:
//
//     PickHighest(CollectCityOfficers(OfficerFilter::kVassals, city), GetOfficerWar)

OfficerId PickHighest(const OfficerList& officers, const OfficerKey& key);
CityId PickHighest(const CityList& cities, const CityKey& key);
ForceId PickHighest(const ForceList& forces, const ForceKey& key);
OfficerId PickLowest(const OfficerList& officers, const OfficerKey& key);
CityId PickLowest(const CityList& cities, const CityKey& key);
ForceId PickLowest(const ForceList& forces, const ForceKey& key);

// Sorting puts the highest first unless told otherwise, and keeps equal entries in their order.

void SortOfficersByKey(OfficerList& officers, const OfficerKey& key, SortOrder order = SortOrder::kDescending);
void SortOfficersByAttribute(OfficerList& officers, OfficerAttribute attribute,
                             SortOrder order = SortOrder::kDescending);
void SortCitiesByKey(CityList& cities, const CityKey& key, SortOrder order = SortOrder::kDescending);

/// The order of the tables' name columns.
bool IsOfficerNameBefore(OfficerId a, OfficerId b);
void SortOfficersByName(OfficerList& officers, SortOrder order = SortOrder::kAscending);

void ShuffleOfficerList(OfficerList& officers);
void ShuffleCityList(CityList& cities);
void ShuffleForceList(ForceList& forces);

}  // namespace tessaral
