/*
 * Chooses a city's governor from those serving there and installs him: a sole officer or a ruler
 * at the head of the list gets the post outright, the best score decides for a computer force, and
 * the player is asked for his own city.
 */
#include "core/rules/governors.h"

#include "core/game_observer.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"

namespace tessaral {
namespace {

constexpr int kScoreOfKinship = 1000;

OfficerId SelectGovernor(CityId city, const OfficerList& officers) {
    if (officers.size() == 1 || IsOfficerRuler(officers.front())) return officers.front();
    if (!IsPlayerCity(city)) return PickBestGovernor(city);
    // Cleared before the question, so that a cancelled choice leaves the post vacant.
    ClearOfficerGovernor(officers.front());
    return GetGameObserver().AskForGovernor(city, officers);
}

}  // namespace

int GovernorScore(OfficerId officer) {
    const int kinship = AreOfficersSameClan(officer, GetOfficerRuler(officer)) ? kScoreOfKinship : 0;
    // Fame 5000, average ability 80 and loyalty 90 give 50 + 40 + 90 = 180, and 1180 for a
    // kinsman.
    return GetOfficerFame(officer) / 100 + GetOfficerAverageAbilityOf(officer) / 2 + GetOfficerLoyalty(officer) +
           kinship;
}

OfficerId PickBestGovernor(CityId city) {
    return PickHighest(CollectCityOfficers(OfficerFilter::kServing, city), GovernorScore);
}

OfficerId ChooseCityGovernor(CityId city) {
    const OfficerList officers = CollectCityOfficers(OfficerFilter::kServing, city);
    if (officers.empty()) return kNoOfficer;
    const OfficerId governor = SelectGovernor(city, officers);
    if (!IsNoOfficer(governor)) MakeGovernor(city, governor);
    return governor;
}

}  // namespace tessaral
