/*
 * Reads and changes a city's figures by attribute number, and does the work on cities that needs
 * more than one field. The by-attribute functions check the attribute's range first, then go
 * through a table of accessors; the conditions have no table row and are worked out from flags and
 * season. Because kNoCity would reach the last city's slot, functions that must give nothing for
 * it test for it themselves.
 */
#include "core/records/city.h"

#include <algorithm>

#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "framework/text/format.h"

namespace tessaral {
namespace {

// One table row: how to read a figure, store it and find its cap. The cap is a function because
// development and commerce have a different one in each city.
struct CityFigure {
    int (*get)(CityId);
    void (*set)(CityId, int);
    int (*max)(CityId);
};

// Gives a fixed cap the signature that the max column needs; the city is ignored.
template <int Max>
int SameEverywhere(CityId) {
    return Max;
}

// By attribute, up to kReserveTraining.
constexpr CityFigure kFigures[] = {
    {GetCityPopulation, SetCityPopulation, SameEverywhere<kMaxPopulation>},
    {GetCityLoyalty, SetCityLoyalty, SameEverywhere<kMaxCityLoyalty>},
    {GetCityDevelopment, SetCityDevelopment, GetCityMaxDevelopment},
    {GetCityFloodControl, SetCityFloodControl, SameEverywhere<kMaxFloodControl>},
    {GetCityCommerce, SetCityCommerce, GetCityMaxCommerce},
    {GetCityDefence, SetCityDefence, SameEverywhere<kMaxCityDefence>},
    {GetCityReserveMorale, SetCityReserveMorale, SameEverywhere<kMaxMorale>},
    {GetCityReserveTraining, SetCityReserveTraining, SameEverywhere<kMaxTraining>},
};

// Depends on the order of CityAttribute: the table is indexed by the enumerator's number, so its
// rows and these enumerators must stay in step.
bool IsFigure(CityAttribute attribute) { return attribute <= CityAttribute::kReserveTraining; }
// Reserve morale and training are left out: they are averages over the soldiers, not amounts to
// add to or take from.
bool IsStock(CityAttribute attribute) { return attribute <= CityAttribute::kDefence; }

// The flag may stay set while this gives false: a flood marked in spring counts only once summer
// comes.
bool IsConditionFelt(CityId c, CityAttribute condition) {
    const Season season = GetSeason();
    switch (condition) {
        case CityAttribute::kPlague: return HasCityPlague(c);
        case CityAttribute::kLocusts: return HasCityLocusts(c) && season != Season::kWinter;
        case CityAttribute::kFlood: return HasCityFlood(c) && season == Season::kSummer;
        case CityAttribute::kTyphoon: return HasCityTyphoon(c) && season == Season::kSummer;
        case CityAttribute::kGoodHarvest: return HasCityGoodHarvest(c) && season == Season::kAutumn;
        case CityAttribute::kPoorHarvest: return HasCityPoorHarvest(c) && season == Season::kAutumn;
        default: return false;
    }
}

}  // namespace

// Without the test, kNoCity would give the last city's name.
std::string GetCityName(CityId c) { return c.valid() ? GetCityProfile(c).name : ""; }

std::string GetCityNameCentred(CityId c) { return Format("%=*s", kMaxCityNameBytes, GetCityName(c)); }

CityId GetCityNeighbour(CityId c, int index) {
    return index >= 0 && index < kMaxNeighbours ? GetCityProfile(c).neighbours[index] : kNoCity;
}

CityList ListCityNeighbours(CityId c) {
    const Neighbours& neighbours = GetCityProfile(c).neighbours;
    // Stops at the first kNoCity, so a city's neighbours must fill the array from the front; one
    // placed after a gap would be missed.
    return {neighbours.begin(), std::find(neighbours.begin(), neighbours.end(), kNoCity)};
}

// Weighs both figures by head count: 1000 veterans at training 60 joined by 500 soldiers at 30
// come to 50. The old count is read first, as it is the veterans' weight. All the newcomers weigh
// in, even if the cap then keeps some out of the reserve.
int AddCityReserveWithQuality(CityId c, int training, int morale, int soldiers) {
    const int veterans = GetCityReserve(c);
    SetCityReserveTraining(c, WeightedAverage32(GetCityReserveTraining(c), veterans, training, soldiers));
    SetCityReserveMorale(c, WeightedAverage32(GetCityReserveMorale(c), veterans, morale, soldiers));
    return AddCityReserve(c, soldiers);
}

int SumCityOfficerSoldiers(CityId c) {
    if (IsNoCity(c)) return 0;
    int sum = 0;
    // The next officer is a link held by the officer, so the walk ends only at one whose link is
    // empty.
    for (OfficerId o = GetCityOfficerHead(c); !IsNoOfficer(o); o = GetNextOfficerInList(o))
        sum += GetOfficerSoldiers(o);
    return sum;
}

int GetCityAttribute(CityId c, CityAttribute attribute) {
    return IsFigure(attribute) ? kFigures[ToNumber(attribute)].get(c) : IsConditionFelt(c, attribute);
}

// Stores the value as it is; the caps apply in AddCityAttribute, not here.
void SetCityAttribute(CityId c, CityAttribute attribute, int value) {
    if (IsFigure(attribute)) kFigures[ToNumber(attribute)].set(c, value);
}

int GetCityAttributeMax(CityId c, CityAttribute attribute) {
    return IsFigure(attribute) ? kFigures[ToNumber(attribute)].max(c) : 0;
}

// Loyalty 95 plus 10 gives 100. A 0 for an attribute outside the stocks means that nothing was
// done, not that the figure is now 0.
int AddCityAttribute(CityId c, CityAttribute attribute, int amount) {
    if (!IsStock(attribute)) return 0;
    const int value = AddClamped(GetCityAttribute(c, attribute), amount, GetCityAttributeMax(c, attribute));
    SetCityAttribute(c, attribute, value);
    return value;
}

int SubCityAttribute(CityId c, CityAttribute attribute, int amount) {
    if (!IsStock(attribute)) return 0;
    const int value = SubFloorZero(GetCityAttribute(c, attribute), amount);
    SetCityAttribute(c, attribute, value);
    return value;
}

}  // namespace tessaral
