/*
 * Turns a city's unrest into one blow against its defenders. SiegeAttack spends the unrest, which
 * CanSiegeAttack requires, then weakens the walls and strikes the unit in the first untaken
 * castle. DamageUnitBySiege holds the losses alone, without the walls or the fire.
 */
#include "battle/rules/uprising.h"

#include <algorithm>

#include "battle/presenter/presenter.h"
#include "battle/rules/damage.h"
#include "battle/rules/fire.h"
#include "battle/state/field.h"
#include "battle/state/units.h"
#include "core/records/city.h"
#include "core/records/officer.h"
#include "core/script/format_message.h"
#include "framework/base/random.h"
#include "messages/battle/orders.h"

namespace tessaral {
namespace {

constexpr int kUprisingExperience = 200;
constexpr int kLeastUproarLoss = 100;
constexpr int kUproarMoraleLoss = 5;
constexpr int kUproarFireChance = 25;

// The order of GetCastles decides which castle is struck; kNoCell means that all are taken.
Cell FindFirstUntakenCastle() {
    for (const BattleCastle& castle : GetCastles()) {
        if (!castle.taken) return castle.cell;
    }
    return kNoCell;
}

/// The less loyal the people, the more they pull down.
void WreckWalls() {
    const CityId city = BattleCity();
    if (GetCityDefence(city) == 0) return;
    // Between the people's loyalty and the walls, 60 percent plus a fifth of the loyalty is kept:
    // at loyalty 50, a defence of 1000 falls to 700.
    const int defence = PercentOf(GetCityDefence(city), GetCityLoyalty(city) / 5 + 60);
    ShowBattleMessage(FormatMessage(msg::kUprisingWrecksWalls, defence));
    SetCityDefence(city, defence);
}

void StormCastle(OfficerId inciter, Cell castle) {
    const OfficerId holder = GetUnitAtCell(castle);
    // An empty castle, or one held by the inciter's own camp, suffers neither losses nor fire.
    if (IsNoOfficer(holder) || AreSameCamp(inciter, holder)) return;
    DamageUnitBySiege(holder);
    if (IsCellBurning(castle) || IsRaining() || !ChancePercent(kUproarFireChance)) return;
    SetCellFireAndRedraw(castle, true);
    ShowBattleMessage(FormatMessage(msg::kCastleCaughtFire));
}

}  // namespace

bool CanSiegeAttack(OfficerId officer) { return IsUnitInAttackerCamp(officer) && GetCityUnrest(BattleCity()) != 0; }

void SiegeAttack(OfficerId officer) {
    // Unrest is spent and experience given before the castle is looked for, so both happen even
    // when none is left to storm.
    SetCityUnrest(BattleCity(), 0);
    AddOfficerExperience(officer, kUprisingExperience);
    const Cell castle = FindFirstUntakenCastle();
    if (castle == kNoCell) return;
    OfficerSays(kGenericCommoner1, FormatMessage(msg::kPeopleRise, GetOfficerRuler(officer)));
    WreckWalls();
    StormCastle(officer, castle);
}

void DamageUnitBySiege(OfficerId unit) {
    // The loss is 15 to 25 percent, but at least 100: 20 percent of 300 would be 60, so 100 is
    // applied.
    const int loss = PercentOf(GetUnitFightingSoldiers(unit), 15 + RandomBelow(11));
    ApplyLossWithWounded(unit, std::max(loss, kLeastUproarLoss));
    SubOfficerMorale(unit, kUproarMoraleLoss);
    ShowUnitLosses(unit);
    ShowBattleMessage(FormatMessage(msg::kUnitHurtInCastle, unit));
}

}  // namespace tessaral
