// The officer lists of the cities, and every move of an officer between lists, cities and forces.
//
// An officer stands in the one list of his city that fits his status. The head of a serving list is the governor; a
// ruler is always the head of his.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

// Any list, given its head: a city's, or a battle side's units or prisoners.

/// A ruler goes first, anyone else last.
void InsertOfficerIntoList(OfficerId officer, OfficerId& head);
void PushOfficerOntoList(OfficerId officer, OfficerId& head);
/// Does nothing when he is not in the list.
void RemoveOfficerFromList(OfficerId officer, OfficerId& head);
/// A copy of the list, safe to walk while officers move.
OfficerList ListOfficersFrom(OfficerId head);

// The lists of a city. Adding takes him out of no other list.

/// The first to enter becomes governor, and wins an unowned city for his force.
void InsertOfficerIntoCity(CityId city, OfficerId officer);
/// Whoever is first afterwards becomes governor.
void RemoveOfficerFromCity(CityId city, OfficerId officer);
/// Clears his governor flag but passes it to nobody.
void UnlinkOfficerFromCity(CityId city, OfficerId officer);
/// He loses force, rank and post, and leaves his soldiers to the city that he was in.
void AddFreeOfficerToCity(CityId city, OfficerId officer);
void RemoveFreeOfficerFromCity(CityId city, OfficerId officer);
/// The caller has set his city.
void AddHiddenOfficerToCity(CityId city, OfficerId officer);
void RemoveHiddenOfficerFromCity(CityId city, OfficerId officer);
void AddTraineeToCity(CityId city, OfficerId officer);
void RemoveTraineeFromCity(CityId city, OfficerId officer);

// Moves

/// He keeps his status.
void MoveOfficerToCity(OfficerId officer, CityId city);
void MakeOfficerFree(OfficerId officer, CityId city);
/// His loyalty is left to the caller.
void HireFreeOfficer(OfficerId officer, CityId city);
/// An undiscovered officer becomes a free one.
void RevealOfficer(OfficerId officer);
/// The months of training are left to the caller.
void SendOfficerToTraining(OfficerId officer, CityId city);
void ReturnOfficerFromTraining(OfficerId officer, CityId city);
/// A trainee whose force is gone becomes free where he is.
void EndOfficerTraining(OfficerId officer);
/// He dies or leaves the game. A ruler's succession is settled through the GameObserver.
void RemoveOfficerFromPlay(OfficerId officer);
/// When he is his force's adviser, the post falls vacant.
void ResignAsAdvisor(OfficerId officer);
/// Adds that many of his soldiers, with their training and morale, to the city's reserve.
void ReturnSoldiersToReserve(OfficerId officer, CityId city, int soldiers);

// Changing sides

enum class JoinKind {
    kFromService = 0,     ///< Out of a city's serving list.
    kFromFreedom = 1,     ///< Out of a city's free list.
    kFromNoList = 2,      ///< The caller has unlinked him.
    kBattleDefector = 3,  ///< Stays with the army and enters no list.
    kSuccession = 4,      ///< Only for ComputeJoinLoyalty: his force has a new ruler.
    kCaptive = 5,         ///< Stays with the army and enters no list.
};

int ComputeJoinLoyalty(OfficerId officer, ForceId force, JoinKind kind);
void JoinForce(OfficerId officer, ForceId force, CityId city, JoinKind kind);
/// Joins the city's owner.
void JoinForceInCity(OfficerId officer, CityId city, JoinKind kind);

// Governor and strategist

/// The head of the serving list, who is given the flag if he lacks it; none when the list is empty.
OfficerId GetCityGovernor(CityId city);
/// Does nothing where a ruler is, or nobody.
void MakeGovernor(CityId city, OfficerId officer);
/// The wisest strategist under the governor; none when there is none.
OfficerId PickCityStrategist(CityId city);

// Searches; each gives the first match, or none.

/// Among those in play.
OfficerId FindOfficerByPortrait(PersonId person);
OfficerId FindFreeOfficerSlot();

}  // namespace tessaral
