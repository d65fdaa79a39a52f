// What an officer meets when he inspects a city, and what each of his choices does. All rolls hold for the month.
#pragma once

#include <vector>

#include "core/records/force_record.h"
#include "core/records/ids.h"
#include "strategy/rules/tasks.h"

namespace tessaral {

OfficerList ListInspectors(CityId city, TiredOfficers tired = TiredOfficers::kLeftOut);
/// Once a month, by an officer who is there and rested.
bool IsInspectableCity(CityId city);

struct Inspection {
    CityId city;
    OfficerId officer;
};

enum class InspectionEvent {
    kLocustRelief,
    kPlagueRelief,
    kFamineRelief,
    kStormRelief,  ///< A flood or a typhoon.
    kHarvestFestival,
    kPetition,  ///< For help against bandits.
    kOffer,     ///< Of volunteers.
    kAlmsRequest,
    kProvisionsRequest,
};

InspectionEvent ChooseInspectionEvent(const Inspection& visit);
/// Charges the officer and the force. `bonus` is the experience that the event adds.
void FinishInspection(const Inspection& visit, int bonus);

// Disasters

enum class ReliefAction { kGold, kProvisions, kFloodControl, kEncourage };

/// In gold or provisions; 0 for the other actions.
int GetReliefCost(CityId city, ReliefAction action);
std::vector<ReliefAction> ListReliefActions(CityId city, InspectionEvent disaster);
/// Gives the experience bonus.
int GiveRelief(const Inspection& visit, InspectionEvent disaster, ReliefAction action);

// The harvest festival

/// Gives the provisions that it would have consumed, which go to the force instead.
int EndFestival(const Inspection& visit);
/// Both give the experience bonus.
int JoinFestival(const Inspection& visit);
int WatchFestival(const Inspection& visit);

// The petition

inline constexpr int kBanditsPrice = 1000;

struct BanditsOutcome {
    bool succeeded = false;
    int bonus = 0;
    int recruits = 0;
};

BanditsOutcome TalkToBandits(const Inspection& visit);
/// Costs him some of his soldiers, whoever wins.
BanditsOutcome SuppressBandits(const Inspection& visit);
BanditsOutcome PayBandits(const Inspection& visit);
void IgnoreBandits(const Inspection& visit);

// The offer

void AcceptVolunteers(const Inspection& visit);

/// What the people bring instead; nothing when they take offence.
struct PeoplesGift {
    int gold = 0;
    int provisions = 0;
};
PeoplesGift DeclineVolunteers(const Inspection& visit);

// Requests

/// Gold or provisions.
GiftKind GetAlmsKind(const Inspection& visit);
/// The most that can be given at once.
int GetAlmsLimit(CityId city, GiftKind kind);

enum class AlmsDegree { kInsulting, kModest, kGenerous, kLavish };
AlmsDegree GiveAlms(const Inspection& visit, GiftKind kind, int amount);
void RefuseAlms(const Inspection& visit);

bool DoPeopleAskForProvisions(const Inspection& visit);
/// Gives the gain in their loyalty, before its cap.
int GrantProvisions(const Inspection& visit, int amount);
void DenyProvisions(const Inspection& visit);

}  // namespace tessaral
