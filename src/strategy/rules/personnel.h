// A ruler's dealings with his own officers: gold, treasures, ranks, duties, banquets and dismissal.
#pragma once

#include <vector>

#include "core/records/ids.h"
#include "core/records/officer_record.h"

namespace tessaral {

/// A slight makes him discontent, if he is ambitious and not very honourable.
void NurseGrudge(OfficerId officer);

// These three use a command.

/// False when the gold did nothing for his loyalty.
bool GiveGoldReward(OfficerId officer, int gold);
/// True when he had one of the kind already, and only exchanges it.
bool GiveTreasure(ForceId force, OfficerId officer, ItemId item);
/// True when he has left the force over it.
bool ConfiscateTreasure(ForceId force, OfficerId officer, ItemId item);

/// He becomes free in a neighbouring city and shuns the force. False when he was a planted agent, and has gone home.
bool ReleaseFromForce(ForceId force, OfficerId officer);

/// From the highest down.
std::vector<RankId> ListRanksForFame(OfficerId officer);
/// How many of his soldiers he could not lead with that rank, or with kNoRank.
int CountSoldiersBeyondRank(OfficerId officer, RankId rank);
/// Those soldiers go to the reserve of his city.
void SetRankAndTrimSoldiers(OfficerId officer, RankId rank);

/// A vassal who holds one of these duties may be given `duty`. Duties are dealt out anew in January and in a game's
/// first month; in between, only those who have just city affairs to see to can take one.
Duty AssignableOfficerFilter(Duty duty);

constexpr int kBanquetGoldPerGuest = 100;
constexpr int kBanquetProvisionsPerGuest = 500;

/// The guests spend their month and regain their vigour, except for up to three who drink too much: it gives those.
/// Uses a command.
OfficerList HoldBanquetEffect(ForceId force, OfficerList guests);

}  // namespace tessaral
