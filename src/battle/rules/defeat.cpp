/*
 * Rewards the victor over a beaten or caught unit and moves that unit from the field into the
 * captors' prisoner list. The two defeat checks look at camps and soldiers, then lead into
 * TakeUnitPrisoner, which announces, pays and teaches before RemoveUnitFromField clears the map
 * and the side's list. The rewards and the lesson read the loser's records while he is still in
 * his place, so the removal comes last.
 */
#include "battle/rules/defeat.h"

#include <algorithm>

#include "battle/presenter/presenter.h"
#include "battle/rules/movement.h"
#include "battle/state/sides.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "core/script/format_message.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"
#include "framework/text/format.h"
#include "messages/battle/field.h"

namespace tessaral {
namespace {

constexpr int kVictoryMorale = 5;
constexpr int kLearnFormationChance = 20;
constexpr int kLearnOtherFormationChance = 30;

struct Reward {
    int fame;
    int experience;
};

Reward ComputeReward(OfficerId victor, OfficerId loser, CaptureMode mode) {
    // The victor gains more against someone more famous, and loses nothing against someone less
    // so. With fame 500 against 200, upset is 30, so a defeated officer brings 150 + 20 = 170 fame
    // and a defeated ruler 280.
    const int upset = std::max(GetOfficerFame(loser) - GetOfficerFame(victor), 0) / 10;
    if (mode == CaptureMode::kDefeated) {
        return IsOfficerRuler(loser) ? Reward{250 + upset, 750} : Reward{150 + upset * 2 / 3, 500};
    }
    return IsOfficerRuler(loser) ? Reward{350 + upset * 2 / 3, 500} : Reward{200 + upset / 2, 300};
}

void RewardVictor(OfficerId victor, OfficerId loser, CaptureMode mode) {
    const Reward reward = ComputeReward(victor, loser, mode);
    AddOfficerFame(victor, reward.fame);
    AddOfficerExperience(victor, reward.experience);
    if (mode == CaptureMode::kDefeated) AddOfficerMorale(victor, kVictoryMorale);
}

void MaybeLearnFormation(OfficerId victor, OfficerId loser) {
    if (!ChancePercent(kLearnFormationChance)) return;
    Formation formation = GetOfficerFormation(loser);
    if (formation == Formation::kUnformed) return;
    // A formation already known is exchanged for a random pick, which needs a second roll: 30% of
    // 20% leaves 6% at best for such a lesson.
    if (OfficerKnowsFormation(victor, formation)) {
        formation = PickRandomFormation(victor, loser, /*exclude_naval=*/false);
        if (IsNoFormation(formation) || !ChancePercent(kLearnOtherFormationChance)) return;
    }
    SetOfficerKnownFormation(victor, formation);
    BattleDialog().ShowTimedMessage(
        Format("%s學會了%s！"_big5, GetOfficerName(victor), GetFormationFullName(formation)), kBattleMessageUnits);
}

}  // namespace

void DefeatUnitIfEnemy(OfficerId loser, OfficerId victor) {
    if (AreEnemyCamps(loser, victor)) TakeUnitPrisoner(loser, victor, CaptureMode::kDefeated);
}

bool DefeatUnitIfSpent(OfficerId unit, OfficerId victor) {
    // A spent unit of the victor's own camp also gives true, though it is not taken prisoner.
    if (HasFightingSoldiers(unit)) return false;
    DefeatUnitIfEnemy(unit, victor);
    return true;
}

void TakeUnitPrisoner(OfficerId loser, OfficerId victor, CaptureMode mode) {
    if (mode != CaptureMode::kAtBattleEnd) {
        const auto news = IsOfficerOfPlayerForce(loser) ? msg::kOwnOfficerCaptured : msg::kEnemyOfficerCaptured;
        ShowBattleMessage(FormatMessage(news, victor, loser));
        RewardVictor(victor, loser, mode);
    }
    if (mode == CaptureMode::kDefeated) MaybeLearnFormation(victor, loser);
    RemoveUnitFromField(loser, GetUnitSide(victor));
}

void RemoveUnitFromField(OfficerId officer, Side captors) {
    MarkUnitActed(officer);
    PlaceUnitOnCell(officer, kNoCell);
    if (IsOfficerRuler(officer)) SetRulerDefeated(GetUnitCamp(officer));
    RemoveFromSideUnits(GetUnitSide(officer), officer);
    AddToSidePrisoners(captors, officer);
    RedrawTroopCounts();
}

}  // namespace tessaral
