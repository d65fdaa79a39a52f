/*
 * Gathers what the training events share: a snapshot of the officer, his luck, and his dealings
 * with free officers. The snapshot is not refreshed when records change, so it must be made after
 * the month has been counted down and used within that month. The methods are const because they
 * change the records, not the snapshot.
 */
#include "calendar/training/trainee.h"

#include "core/records/officer.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "core/rules/turn_random.h"
#include "framework/base/random.h"

namespace tessaral {

Trainee::Trainee(OfficerId id)
    : officer(id),
      ruler(GetOfficerRuler(id)),
      city(GetOfficerCity(id)),
      months_left(GetOfficerTrainingMonths(id)),
      watched(IsOfficerOfPlayerForce(id)) {}

// Keyed to the officer alone, so asking again with the same percentage in one month gives the same
// answer.
bool Trainee::Chance(int percent) const { return TurnChancePercent(percent, officer, kNoOfficer); }

int Trainee::Draw(int limit) const { return TurnRandomBelow(limit, officer, kNoOfficer); }

void Trainee::GainExperience(int least, int spread) const { AddOfficerExperience(officer, least + Draw(spread)); }

OfficerId Trainee::MeetStranger(const std::function<bool(OfficerId)>& accepts) const {
    return PickHighest(CollectCityOfficers(OfficerFilter::kFree, city), [&](OfficerId stranger) {
        // The test runs for ordinary strangers only. The 1 keeps a random draw of 0 from counting
        // as a refusal.
        return IsOrdinaryStranger(stranger) && accepts(stranger) ? RandomBelow(kOfficerCount) + 1 : 0;
    });
}

void Trainee::Recruit(OfficerId stranger) const {
    // Read from the records now, since the snapshot holds the ruler but not the force.
    const ForceId force = GetOfficerForce(officer);
    JoinForce(stranger, force, GetForceSeat(force), JoinKind::kFromFreedom);
    ClearOfficerActed(stranger);
}

bool IsOrdinaryStranger(OfficerId officer) { return !IsPlantedAgent(officer) && !IsSpecialPerson(officer); }

}  // namespace tessaral
