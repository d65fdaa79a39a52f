/*
 * Carries a challenge in battle from the turn toward the target to the winner's reward. A target
 * outside the player's command answers through WillAcceptDuel, which weighs soldiers, stamina and
 * war. For one of the player's units the player decides, unless the officer accepts on his own
 * first. PlayDuel then fights the duel, and its result, not the pair that began it, settles who is
 * rewarded and who is defeated.
 */
#include "battle/duel/challenge.h"

#include "battle/duel/duel.h"
#include "battle/presenter/presenter.h"
#include "battle/rules/defeat.h"
#include "battle/rules/facing.h"
#include "battle/rules/rolls.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "core/script/format_message.h"
#include "core/world/cast.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"
#include "messages/battle/duel.h"

namespace tessaral {
namespace {

constexpr std::string_view kUnbiddenAcceptLines[] = {
    "你們這些人，一狠心\n就衝垮了！"_big5,
    "想戰勝我們，\n再等一千年吧。呸！"_big5,
    "哈哈哈哈！\n別讓人笑話了。"_big5,
};

/// From `sure` on he accepts; from `tempting` on he may.
struct Thresholds {
    int sure;
    int tempting;
};
// Measured against RateProspects. With the same ratio for stamina and war, an officer is tempted
// from 44 and sure from 48, a ruler from 56 and 62.
constexpr Thresholds kOfficerThresholds{9984, 8888};
constexpr Thresholds kRulerThresholds{13500, 12000};

/// With this share of both units' soldiers he would rather fight with them.
constexpr int kOverwhelmingShare = 60;

// Zero unless valour exceeds calm; valour 60 and calm 40 give a chance of 40.
int DuelBoldness(OfficerId officer) { return 2 * SubFloorZero(GetOfficerValour(officer), GetOfficerCalm(officer)); }

int RateProspects(OfficerId challenger, OfficerId challenged) {
    constexpr int kWarWeight = 160;
    const int stamina = RatioPercent(GetUnitStamina(challenged), GetUnitStamina(challenger));
    const int war = RatioPercent(GetOfficerWar(challenged), GetOfficerWar(challenger));
    // Squaring makes stamina count for more the higher it is. Ratios of 48 and 48 give 2304 + 7680
    // = 9984, exactly the officers' sure threshold.
    return stamina * stamina + kWarWeight * war;
}

/// However tired, he may think a far lesser warrior no danger.
int ContemptChance(OfficerId challenger, OfficerId challenged) {
    constexpr int kLeadOfContempt = 50;
    constexpr int kBaseChance = 30;
    const int lead = GetOfficerWar(challenged) - GetOfficerWar(challenger);
    // A lead of 50 gives 80 percent and one of 70 gives 100; a lead of 49 gives nothing.
    return !IsOfficerRuler(challenged) && lead >= kLeadOfContempt ? lead + kBaseChance : 0;
}

// Takes the decision from the player only if the officer would accept by the common rules and his
// boldness then wins its roll. A false result has shown no message, so the question can still
// follow.
bool AcceptsUnbidden(OfficerId challenger, OfficerId target) {
    if (IsOfficerRuler(target) || !WillAcceptDuel(challenger, target) || !ChancePercent(DuelBoldness(target))) {
        return false;
    }
    ShowBattleMessage(Format("%s未經許可，\n擅自接受了單挑。"_big5, GetOfficerName(target)));
    OfficerSays(target, RandomEntry(kUnbiddenAcceptLines));
    return true;
}

bool ChallengeToDuel(OfficerId challenger, OfficerId target) {
    OfficerSays(challenger, FormatMessage(msg::kDuelChallenge, challenger, target));
    const bool players = IsPlayerUnit(target);
    if (players && AcceptsUnbidden(challenger, target)) return true;
    // The player may say yes even where WillAcceptDuel would refuse.
    if (players ? BattleDialog().AskYesNo(FormatMessage(msg::kDuelQuestion, challenger, target))
                : WillAcceptDuel(challenger, target)) {
        OfficerSays(target, FormatMessage(msg::kDuelAccepted, target, challenger));
        return true;
    }
    OfficerSays(target, FormatMessage(msg::kDuelRefused, target, challenger));
    ShowBattleMessage(Format("%s拒絕了單挑。"_big5, GetOfficerName(target)));
    return false;
}

void RewardDuelWinner(OfficerId winner, OfficerId loser) {
    constexpr int kFameShare = 10;
    constexpr int kFamePerWarPoint = 75;
    constexpr int kBaseFame = 200;
    constexpr int kExperience = 500;
    // The differences stop at zero, so beating a lesser man still earns 200. A loser ahead by 1000
    // fame and 2 war brings 100 + 150 + 200 = 450.
    AddOfficerFame(winner, SubFloorZero(GetOfficerFame(loser), GetOfficerFame(winner)) / kFameShare +
                               kFamePerWarPoint * SubFloorZero(GetOfficerWar(loser), GetOfficerWar(winner)) +
                               kBaseFame);
    AddOfficerExperience(winner, kExperience);
}

void FightBattleDuel(OfficerId challenger, OfficerId accepter) {
    const DuelResult result = PlayDuel(DuelMode::kBattle, challenger, accepter);
    // A draw or an escape has no winner, and then nobody is rewarded or defeated.
    if (IsNoOfficer(result.winner)) return;
    RewardDuelWinner(result.winner, result.loser);
    DefeatUnitIfEnemy(result.loser, result.winner);
    RedrawTroopCounts();
}

}  // namespace

void MakeDuelChallenge(OfficerId challenger, OfficerId target) {
    TurnUnitToward(challenger, target, Redraw::kYes);
    // Marked before the answer is known, so a refusal uses up the action too.
    MarkUnitActed(challenger);
    if (ChallengeToDuel(challenger, target)) FightBattleDuel(challenger, target);
}

bool WillAcceptDuel(OfficerId challenger, OfficerId challenged) {
    if (IsPlantedAgent(challenged) || IsOfficerPledged(challenged) || GetUnitStamina(challenged) == 0) return false;
    const int soldier_share = RatioPercent(GetUnitFightingSoldiers(challenged), GetUnitFightingSoldiers(challenger));
    if (soldier_share >= kOverwhelmingShare) return false;

    // A ruler with this portrait is judged by the officers' lower thresholds. ContemptChance still
    // treats him as a ruler and gives him zero.
    const bool cautious = IsOfficerRuler(challenged) && GetOfficerPortrait(challenged) != cast::kLuBu;
    const Thresholds thresholds = cautious ? kRulerThresholds : kOfficerThresholds;
    const int reluctance = SubFloorZero(soldier_share, kPercent / 2);
    const int score = RateProspects(challenger, challenged);
    // Soldiers beyond a share of 50 raise both thresholds by as many percent: a share of 55 lifts
    // 9984 by 5 percent, to about 10483. The test above keeps the rise below 10 percent.
    const auto reaches = [&](int threshold) { return score >= threshold + PercentOf(threshold, reluctance); };
    if (reaches(thresholds.sure)) return true;
    // Boldness counts between the two thresholds; below both, only contempt for a far weaker
    // challenger can make him accept.
    const int chance = reaches(thresholds.tempting) ? DuelBoldness(challenged) : ContemptChance(challenger, challenged);
    return SeededChance(chance, challenger, challenged);
}

}  // namespace tessaral
