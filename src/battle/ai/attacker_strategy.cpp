/*
 * Decides what an invading unit does, as a chain of strategies in which the first to return true
 * ends the search. Their order is thus their priority: own safety, the depot, the assault, a
 * general attack, and support skills last. They read the same figures from GetAiSituation and hand
 * each other nothing but a refusal.
 */
#include "battle/ai/attacker_strategy.h"

#include "battle/ai/helping_skills.h"
#include "battle/ai/moves.h"
#include "battle/ai/situation.h"
#include "battle/ai/tactics.h"
#include "battle/ai/threats.h"
#include "battle/state/field.h"
#include "battle/state/units.h"
#include "core/records/officer.h"

namespace tessaral {
namespace {

/// Below this share a camp, or a unit, is outnumbered.
constexpr int kOutnumberedShare = 30;
constexpr int kTokenShareOfCamp = 5;
constexpr int kCommandingShare = 60;
// From these days on the depot's keeper joins the assault.
constexpr int kAllOutDay = 25;
constexpr int kAllOutDayWhenOutnumbered = 15;

bool AiKeepDepot(OfficerId unit, Cell castle) {
    const AiSituation& now = GetAiSituation();
    const bool outnumbered = now.camp_share < kOutnumberedShare;
    if (GetBattleDay() >= (outnumbered ? kAllOutDayWhenOutnumbered : kAllOutDay) || IsOtherUnitKeyAlly(unit)) {
        return false;
    }
    const Cell depot = GetDepotPosition();
    // A token unit, say with a share of 4, seeks safety if it is also weak against the enemy.
    // Otherwise it makes for the depot, or for the castle when there is no depot.
    if (now.enemy_units > 1 && now.own_share_of_camp < kTokenShareOfCamp) {
        return (now.own_versus_enemy < kOutnumberedShare && AiMoveToSafety(unit)) ||
               AiMoveOrStand(unit, depot != kNoCell ? depot : castle);
    }
    // Once the depot is occupied, only the unit standing on it goes on keeping it; the others fall
    // through to the assault.
    if (depot != kNoCell && !IsCellOccupied(depot)) {
        return now.friendly_units > 1 && now.enemy_units > 1 && AiMoveOrStand(unit, depot);
    }
    return GetUnitPosition(unit) == depot && !outnumbered && AiStandAndFight(unit, Stance::kDefensive);
}

bool AiAssaultCastle(OfficerId unit, Cell castle) {
    const AiSituation& now = GetAiSituation();
    if (now.awaits_reinforcements && AiMoveToSafety(unit)) return true;
    if (IsOfficerRuler(unit) && now.own_strength < now.enemy_strength) return false;
    if (IsCellInMoveRange(castle) && MoveUnitTowardCell(unit, castle)) return true;
    // From a share of 60 around the castle the unit seeks a fight, and below that it sees to its
    // formation. It marches on only if that came to nothing.
    const bool acted = StrengthRatioAtCell(unit, castle, kSurroundings) >= kCommandingShare
                           ? AiEngageTarget(unit, now.nearest_enemy)
                           : ChooseAiFormation(unit, IsNearCell(unit, castle) ? Stance::kAssault : Stance::kMobile);
    return acted || MoveUnitTowardCell(unit, castle);
}

}  // namespace

bool RunAttackerStrategies(OfficerId unit) {
    const Cell castle = GetAiSituation().castle_target;
    return AiSeeToOwnSafety(unit, castle) || AiKeepDepot(unit, castle) || AiAssaultCastle(unit, castle) ||
           AiAttackAsAttacker(unit, castle) || AiTrySupportSkills(unit);
}

}  // namespace tessaral
