/*
 * Decides when a battle is over and words the closing message. CheckBattleEnd looks for a fallen
 * ruler, then for a winner already recorded, then for wiped-out sides and taken castles. Its
 * verdict goes through DecideBattle and is read back with GetWinningCamp and GetEndReason, so a
 * winner must be on record before ShowBattleResult is called.
 */
#include "battle/rules/battle_end.h"

#include <string>

#include "battle/presenter/presenter.h"
#include "battle/state/field.h"
#include "battle/state/sides.h"
#include "battle/state/unit_lists.h"
#include "core/records/officer.h"
#include "core/script/format_message.h"
#include "framework/text/big5.h"
#include "messages/battle/orders.h"

namespace tessaral {
namespace {

std::string DescribeResult(Camp winner, BattleEndReason reason) {
    std::string losers = GetOfficerName(GetSideRuler(MainSide(OtherCamp(winner)))).append("軍"_big5);
    switch (reason) {
        case BattleEndReason::kRulerDefeated: return losers.append("的君主被打倒了。"_big5);
        case BattleEndReason::kWipedOut: return losers.append("全軍覆沒。"_big5);
        case BattleEndReason::kWithdrew: return losers.append("從戰場撤退。"_big5);
        case BattleEndReason::kCastlesTaken: return std::string("全部城池都被攻陷。"_big5);
        case BattleEndReason::kHeldOut: break;
    }
    // Only kHeldOut gets this far; its wording depends on whether the player controls the winner.
    if (IsSidePlayerControlled(MainSide(winner))) return std::string("堅守城池。"_big5);
    return FormatMessage(msg::kAssaultTimedOut);
}

}  // namespace

bool CheckBattleEnd() {
    // When both rulers have fallen, the city holds.
    for (const Camp loser : {Camp::kAttackers, Camp::kDefenders}) {
        if (!IsRulerDefeated(loser)) continue;
        // A reason recorded earlier is kept, and the ruler's defeat is given only where there is
        // none.
        DecideBattle(OtherCamp(loser), GetEndReason().value_or(BattleEndReason::kRulerDefeated));
        return true;
    }
    if (GetWinningCamp()) return true;

    // The attackers cannot wait for those who still march; the defenders can.
    if (ListUnitsOnMap(Side::kAttacker, Relation::kOwnSide).empty()) {
        DecideBattle(Camp::kDefenders, BattleEndReason::kWipedOut);
    } else if (GetSideUnits(Side::kDefender).empty()) {
        DecideBattle(Camp::kAttackers, BattleEndReason::kWipedOut);
    } else if (!GetCastles().empty() && CountUntakenCastles() == 0) {
        DecideBattle(Camp::kAttackers, BattleEndReason::kCastlesTaken);
    }
    return GetWinningCamp().has_value();
}

void ShowBattleResult() {
    const std::string text =
        DescribeResult(GetWinningCamp().value(), GetEndReason().value_or(BattleEndReason::kRulerDefeated));
    BattleDialog().ShowTimedMessage(text, kBattleMessageUnits);
}

}  // namespace tessaral
