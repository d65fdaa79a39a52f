/*
 * Runs one month of an officer's training. The count of months goes down first, and at zero he
 * returns home and nothing else happens. Otherwise the month may bring a report or one event,
 * after which he may move to a neighbouring city.
 */
#include "calendar/training/training_month.h"

#include "calendar/lots.h"
#include "calendar/presenter/narration.h"
#include "calendar/training/deeds.h"
#include "calendar/training/encounters.h"
#include "calendar/training/letter.h"
#include "core/records/city.h"
#include "core/records/officer.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "framework/base/random.h"
#include "messages/calendar/training.h"

namespace tessaral {
namespace {

constexpr int kMonthsLeftAtReport = 6;
constexpr int kTravellingChance = 50;
constexpr int kHomecomingExperience = 500;

/// Tried in this order until one happens.
constexpr bool (*kTrainingEvents[])(const Trainee&) = {
    RelieveFamine, RelievePlague,     MeetTeacher,  MakeAcquaintance, Spar,
    FindTreasure,  FightRiverPirates, FightBandits, TrainAlone,
};

void RunTrainingEvents(const Trainee& trainee) {
    for (const auto event : kTrainingEvents) {
        // The first event that happens ends the month's search, so the order of the table is also
        // a priority.
        if (event(trainee)) return;
    }
}

void ReturnFromTraining(OfficerId officer) {
    ReturnOfficerFromTraining(officer, GetForceSeat(GetOfficerForce(officer)));
    if (IsOfficerOfPlayerForce(officer)) TellGoodNews(msg::kTraineeReturns, GetOfficerRuler(officer), officer);
    // Experience comes before the skills, which are learned by it.
    AddOfficerExperience(officer, kHomecomingExperience);
    LearnSkillsByExperience(officer);
}

}  // namespace

void RunTrainingMonth(OfficerId officer) {
    if (DecrementOfficerTrainingMonths(officer) == 0) return ReturnFromTraining(officer);
    const Trainee trainee(officer);
    // Drawn from the city where the month began, even if he ends up staying.
    const CityId destination = PickRandomNeighbour(trainee.city);

    // The three months differ, so a report never shares a month with an event. In a city of his
    // own force no letter is written.
    if (trainee.watched && trainee.months_left == kMonthsLeftAtReport &&
        GetCityOwner(trainee.city) != GetOfficerForce(officer)) {
        ReportForeignCity(trainee);
    } else if (trainee.months_left == kMonthsLeftAtFirstEvent || trainee.months_left == kMonthsLeftAtSecondEvent) {
        RunTrainingEvents(trainee);
    }
    if (ChancePercent(kTravellingChance)) MoveOfficerToCity(officer, destination);
}

}  // namespace tessaral
