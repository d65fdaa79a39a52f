// Who is fit to carry out a command, and what carrying it out does to him.
#pragma once

#include <functional>

#include "core/records/ids.h"
#include "core/records/officer_record.h"
#include "core/rules/ordering.h"

namespace tessaral {

/// What becomes of an officer who lacks only the vigour.
enum class TiredOfficers {
    kLeftOut,
    kMarked,  ///< Listed but unselectable, so that the player sees why he cannot go.
};

/// `ListCityOfficersForTask(city, {30, Duty::kSpecial, TiredOfficers::kMarked})`
struct TaskDemands {
    int vigour = 0;
    Duty duties = Duty::kAny;  ///< He must hold one of them.
    TiredOfficers tired = TiredOfficers::kLeftOut;
    std::function<bool(OfficerId)> accepts = {};  ///< A further condition, if any; asked first.
};

/// Also sets or clears his unselectable mark.
bool PassesTaskFilter(OfficerId officer, const TaskDemands& demands);

/// The serving officers who have not acted this month and pass the task filter.
OfficerList ListCityOfficersForTask(CityId city, const TaskDemands& demands);
OfficerList ListForceOfficersForTask(ForceId force, const TaskDemands& demands);
/// City by city, in the order given.
OfficerList ListOfficersForTask(const CityList& cities, const TaskDemands& demands);
bool HasOfficerForTask(CityId city, const TaskDemands& demands);
/// The force's cities that have such an officer.
CityList ListCitiesForTask(ForceId force, const TaskDemands& demands);

/// He spends the vigour and his month, and may learn a skill from the experience.
void OfficerPerformTask(OfficerId officer, int vigour_cost, int experience);

struct KeyedOfficer {
    OfficerId officer;
    int key = 0;
};

/// Unlike PickHighest it tosses no coin: the first of equals wins. None when every key is 0.
KeyedOfficer MaxKeyOfOfficerList(const OfficerList& officers, const OfficerKey& key);

}  // namespace tessaral
