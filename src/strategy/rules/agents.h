// Sending a wholly loyal officer away: to live in an enemy city as a secret agent, or into a year of training.
// One who is himself another force's agent takes the opportunity to go home.
#pragma once

#include "core/records/ids.h"
#include "strategy/rules/tasks.h"

namespace tessaral {

bool IsAgentCandidate(OfficerId officer);
/// The force's cities that have a rested candidate.
CityList ListAgentBaseCities(ForceId force);
/// The cities that can be attacked from any of them.
CityList ChooseAgentTargetCities(const CityList& bases);
/// The candidates of those bases from which the target can be attacked.
OfficerList ListAgentCandidates(CityId target, const CityList& bases, TiredOfficers tired = TiredOfficers::kLeftOut);

/// The famous and the able are recognised.
bool AgentPlantSucceeds(OfficerId officer);

enum class AgentResult { kPlanted, kRefused, kWentHomeToTarget, kWentHomeToCapital };
AgentResult PlantAgent(CityId target, OfficerId officer);

OfficerList ListTrainingCandidates(ForceId force, TiredOfficers tired = TiredOfficers::kLeftOut);
/// False when he went home instead.
bool StartOfficerTraining(OfficerId officer);

/// A planted agent leaves the force that he pretends to serve and joins his true ruler.
void AgentReturnsHome(OfficerId officer);

}  // namespace tessaral
