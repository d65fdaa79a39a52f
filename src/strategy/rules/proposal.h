// What an envoy carries to another ruler, and the gift that may go with it.
//
// Every kind of proposal has a ComputerAccepts... rule and a Conclude... effect (treaties.h, favours.h, surrender.h,
// joint_development.h). To have one heard at court first, see strategy/commands/negotiation.h.
#pragma once

#include <vector>

#include "core/records/force_record.h"
#include "core/records/ids.h"
#include "core/records/weapons.h"
#include "strategy/rules/tasks.h"

namespace tessaral {

/// At most one of the three is given.
struct Gift {
    int gold = 0;
    int provisions = 0;
    ItemId treasure;
};

struct DiplomacyProposal {
    ForceId target;
    OfficerId envoy;
    Gift gift;
    int months = 0;                 ///< The term of an alliance.
    CityId city;                    ///< The aim of a joint operation.
    Weapon weapon = Weapon::kNone;  ///< That of a joint development.
};

/// In gold, at this month's price of provisions.
int ValueOfGift(const Gift& gift);
/// What the force has any of.
std::vector<GiftKind> ListGiftKinds(ForceId force);
/// A treasure that the proposer's ruler no longer owns is not given.
void TransferProposalGift(ForceId proposer, const DiplomacyProposal& proposal);
/// A partner in a joint operation is paid only after the battle.
void StorePromisedGift(ForceId proposer, const Gift& gift);

/// The force's diplomats who have this much vigour.
OfficerList ListEnvoys(ForceId force, int vigour, TiredOfficers tired = TiredOfficers::kLeftOut);

/// How much the target resents the envoy's force.
int GetHostilityToEnvoy(const DiplomacyProposal& proposal);
bool IsEnvoyOfMainEnemy(const DiplomacyProposal& proposal);
/// The same envoy before the same ruler gets the same answer all month.
bool RollAcceptance(int chance, const DiplomacyProposal& proposal);

void EaseMutualHostility(ForceId a, ForceId b, int amount);
/// Uses the command, and charges the envoy if he has come back alive.
void FinishEmbassy(ForceId proposer, OfficerId envoy, int vigour, int experience);

}  // namespace tessaral
