// What the winner owes the ally who fought beside him.
#pragma once

#include "battle/state/battle_state.h"
#include "core/records/force_record.h"

namespace tessaral {

/// What an attacker promised for a joint operation.
struct PromisedGift {
    GiftKind kind;
    int value;  ///< An amount, or the number of a treasure.
};

/// The attackers' partner gets the promised gift; the defenders' ally is paid for each unit that he brings home.
void TransferSpoils(Camp winner, int ally_units, const PromisedGift& gift);

}  // namespace tessaral
