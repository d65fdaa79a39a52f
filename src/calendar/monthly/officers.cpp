/*
 * Takes the officers in play through their month, finishing with one before the next begins.
 */
#include "calendar/monthly/officers.h"

#include "calendar/lots.h"
#include "calendar/officers/agents.h"
#include "calendar/officers/health.h"
#include "calendar/training/training_month.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

constexpr int kWanderingChance = 50;

// A free officer has an even chance of moving to a neighbouring city; a planted agent stays where
// he is.
void WanderFreeOfficer(OfficerId officer) {
    if (IsOfficerFree(officer) && !IsPlantedAgent(officer) && ChancePercent(kWanderingChance)) {
        MoveOfficerToCity(officer, PickRandomNeighbour(GetOfficerCity(officer)));
    }
}

void RunOfficerMonthly(OfficerId officer) {
    WanderFreeOfficer(officer);
    if (IsOfficerInTraining(officer)) RunTrainingMonth(officer);
    UpdateOfficerVigour(officer);
    // The status is read afresh after the training month, so a change made there would count here.
    if (IsOfficerServing(officer) || IsOfficerInTraining(officer)) ClearOfficerActed(officer);
    RunPlantedAgentMonth(officer);
    LapsePledge(officer);
}

}  // namespace

void RunOfficersMonthly() {
    for (OfficerId officer : CollectAllOfficers(OfficerFilter::kInPlay)) RunOfficerMonthly(officer);
}

}  // namespace tessaral
