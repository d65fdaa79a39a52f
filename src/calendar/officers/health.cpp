/*
 * Keeps the ailment of an officer, a number that is 0 in health and otherwise counts down to
 * recovery. Illness sets it, a healer clears it for his whole city, and the vigour update lowers
 * it by one at a time. An officer regains vigour only once it is 0.
 */
#include "calendar/officers/health.h"

#include <algorithm>

#include "calendar/presenter/narration.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/world/cast.h"
#include "framework/base/random.h"
#include "messages/calendar/officers.h"

namespace tessaral {
namespace {

constexpr int kLeastAgeForIllness = 40;
constexpr int kIllnessShuffleSwaps = 400;
constexpr std::size_t kMostOfficersAtRisk = 10;
constexpr int kWorstAilment = 7;

void CureCityAilments(OfficerId healer, Message<1> words) {
    // A cure needs a healer in service; a book without an owner or with a free one helps nobody.
    if (IsNoOfficer(healer) || !IsOfficerServing(healer)) return;
    const OfficerList patients =
        CollectCityOfficersKeyed(OfficerFilter::kServing, GetOfficerCity(healer), GetOfficerAilment);
    for (OfficerId patient : patients) SetOfficerAilment(patient, 0);
    // The cure also works in computer forces, but only a player hears of it.
    if (patients.empty() || !IsOfficerOfPlayerForce(healer)) return;
    Speak(healer, words, healer);
    TellGoodNews(msg::kHealerCured, healer);
}

}  // namespace

void RunOfficerIllness() {
    OfficerList elders = CollectAllOfficersKeyed(OfficerFilter::kServing, [](OfficerId officer) {
        return GetOfficerAge(officer) >= kLeastAgeForIllness && GetOfficerAilment(officer) == 0;
    });
    // Without the shuffle, the cut to ten would favour whoever stands first in the roster.
    ShuffleWords(elders, kIllnessShuffleSwaps);
    elders.resize(std::min(elders.size(), kMostOfficersAtRisk));
    for (OfficerId officer : elders) {
        // The risk is 5 percent at 40 and (60 - 20) / 4 = 10 percent at 60.
        if (ChancePercent((GetOfficerAge(officer) - 20) / 4)) MakeOfficerIll(officer);
    }
}

void MakeOfficerIll(OfficerId officer) {
    // The added 1 keeps the result from being 0, which would mean health.
    SetOfficerAilment(officer, RandomBelow(kWorstAilment) + 1);
    if (IsOfficerOfPlayerForce(officer))
        TellBadNews(msg::kOfficerFallsIll, GetOfficerCity(officer), GetOfficerRuler(officer), officer);
}

void RunHealers() {
    CureCityAilments(FindOfficerByPortrait(cast::kHuaTuo), msg::kPhysicianTreats);
    CureCityAilments(GetItemOwner(item::kBlueBagBook), msg::kBlueBagTreats);
    CureCityAilments(GetItemOwner(item::kWayOfGreatPeace), msg::kCharmWaterTreats);
}

void UpdateOfficerVigour(OfficerId officer) {
    if (GetOfficerAilment(officer) != 0) {
        // In the month of his recovery he goes on to regain vigour as well.
        if (DecrementOfficerAilment(officer) != 0) return;
        if (IsOfficerOfPlayerForce(officer)) Speak(officer, msg::kOfficerRecovered, officer);
    }
    const int abilities = GetOfficerBestAbility(officer) + GetOfficerPolitics(officer) +
                          GetOfficerIntelligence(officer) + GetOfficerWar(officer);
    // A sum of 290 restores 290 / 20 + 1 = 15.
    AddOfficerVigour(officer, abilities / 20 + 1);
}

}  // namespace tessaral
