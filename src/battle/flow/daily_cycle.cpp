/*
 * Applies what befalls the whole field at the start and at the end of a battle day. In the morning
 * weather, wind and fire come first, then arrivals and hunger, which the first day skips, and last
 * the reset of the units. In the evening the camps eat, the city suffers and units recover, so the
 * provisions left at night decide the next morning's hunger. Both halves make the defender the
 * current side, from which the unit lists are then drawn.
 */
#include "battle/flow/daily_cycle.h"

#include <algorithm>

#include "battle/flow/reinforcements.h"
#include "battle/presenter/presenter.h"
#include "battle/rules/abilities.h"
#include "battle/rules/fire.h"
#include "battle/rules/weather.h"
#include "battle/state/field.h"
#include "battle/state/sides.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/city.h"
#include "core/records/officer.h"
#include "core/rules/standing.h"
#include "core/script/format_message.h"
#include "framework/base/random.h"
#include "messages/battle/field.h"

namespace tessaral {
namespace {

constexpr int kDailyStamina = 10;
constexpr int kDesertionMorale = 20;
constexpr int kSoldiersPerProvision = 200;
constexpr int kSiegeHarmChance = 30;
/// In hundreds.
constexpr int kLeastPopulation = 500;
constexpr int kLeastDailyHealing = 500;

void DesertLowMorale(OfficerId unit) {
    const int morale = GetOfficerMorale(unit);
    if (morale >= kDesertionMorale) return;
    // The share grows as morale falls: morale 19 loses 6 to 15 percent, morale 0 loses 25 to 34.
    const int deserters = PercentOf(GetUnitFightingSoldiers(unit), RandomBelow(10) - morale + 25);
    if (deserters == 0) return;
    ShowBattleMessage(FormatMessage(msg::kSoldiersDesert, unit));
    TakeSoldierLoss(unit, deserters);
    ShowUnitLosses(unit);
}

void LoseDepot() {
    // Kept because the position is cleared before the redraw, which needs the old cell.
    const Cell depot = GetDepotPosition();
    SetDepotPosition(kNoCell);
    BattleScreen().RedrawCell(depot);
}

void ConsumeProvisions(Camp camp) {
    const OfficerList units = ListUnitsOnMap(MainSide(camp), Relation::kFriends);
    if (units.empty()) return;
    // The added 1 makes even a tiny force eat: 4,500 soldiers use 22 + 1 = 23. The whole camp eats
    // from the store of its main side.
    const int left = SubtractSideProvisions(MainSide(camp), SumFightingSoldiers(units) / kSoldiersPerProvision + 1);
    if (camp == Camp::kAttackers && left == 0) LoseDepot();
}

void DamageCityDuringSiege() {
    const CityId city = BattleCity();
    if (ChancePercent(kSiegeHarmChance) && GetCityPopulation(city) > kLeastPopulation) {
        // Loyal cities lose fewer people: a population figure of 10,000 at loyalty 51 loses 200 *
        // 50 / 1000 = 10. Taking loyalty from 101 keeps some loss possible at loyalty 100.
        SubCityPopulation(city, MulDiv(2 * IntSqrt(GetCityPopulation(city)), 101 - GetCityLoyalty(city), 1000));
    }
    if (ChancePercent(kSiegeHarmChance)) {
        SubCityLoyalty(city, 1);
        SubCityFloodControl(city, 1);
    }
    if (ChancePercent(kSiegeHarmChance)) {
        SubCityDevelopment(city, 2);
        SubCityCommerce(city, 2);
    }
}

void RecoverFromConfusion(OfficerId unit) {
    if (!IsUnitConfused(unit)) return;
    const int spirit = GetOfficerTraining(unit) / 5 + GetOfficerMorale(unit);
    // Training 50 and morale 70 give a spirit of 80, hence 6400 / 140 = 45 percent. A failure
    // costs morale and so lowers the next day's chance.
    if (!ChancePercent(spirit * spirit / 140)) {
        SubOfficerMorale(unit, 1);
        return;
    }
    ClearUnitConfused(unit);
    OfficerSays(unit, FormatMessage(msg::kRalliesFromConfusion));
    ShowBattleMessage(FormatMessage(msg::kConfusionEnded, unit));
    RedrawUnitCell(unit);
}

void RecoverFromStuck(OfficerId unit) {
    if (!IsUnitStuck(unit)) return;
    // Off the marsh a unit is freed for certain; in it, training 70 gives a chance of 23 to 39
    // percent.
    if (IsUnitOnTerrain(unit, Terrain::kMarsh) && !ChancePercent((GetOfficerTraining(unit) + RandomBelow(50)) / 3))
        return;
    ClearUnitStuck(unit);
    ShowBattleMessage(FormatMessage(msg::kFreedFromMarsh, unit));
    RedrawUnitCell(unit);
}

/// In a fort, or in a castle that its camp holds.
bool IsUnderShelter(OfficerId unit) {
    const BattleCastle* castle = GetCastleAtCell(GetUnitPosition(unit));
    // A castle shelters attackers once taken and defenders until then. On a castle cell this alone
    // decides, and the terrain is not consulted.
    return castle != nullptr ? castle->taken == IsUnitInAttackerCamp(unit) : IsUnitOnTerrain(unit, Terrain::kFort);
}

void RecoverWounded(OfficerId unit) {
    if (GetUnitWounded(unit) == 0 || !IsUnderShelter(unit)) return;
    // A tenth of the wounded, but no less than 500: of 8,000 wounded 800 recover, of 3,000 it is
    // 500.
    ReduceUnitWounded(unit, std::max(GetUnitWounded(unit) / 10, kLeastDailyHealing));
    ShowTroopsPopup(unit);
}

void RecoverUnitsAtDayEnd() {
    for (const OfficerId unit : ListUnitsOnMap(GetCurrentSide(), Relation::kEveryone)) {
        RecoverFromConfusion(unit);
        RecoverFromStuck(unit);
        RecoverWounded(unit);
    }
    RedrawTroopCounts();
}

}  // namespace

void StartBattleDay() {
    SetCurrentSide(Side::kDefender);
    ChangeWeather();
    ChangeWind();
    BattleScreen().RedrawInfoBarForDay();
    RunFireStep();
    if (HasFirstDayBegun()) {
        ArriveReinforcements();
        BattleScreen().DrawAllReinforcementIcons();
        // Set again after the arrivals, because the reset below lists units starting from the
        // current side.
        SetCurrentSide(Side::kDefender);
        LoseMoraleWithoutFood();
    }
    ResetUnitsForDay();
    // Must follow the test above, or the first day would already bring arrivals and hunger.
    MarkFirstDayBegun();
}

void EndBattleDay() {
    SetCurrentSide(Side::kDefender);
    for (const Camp camp : kBothCamps) ConsumeProvisions(camp);
    BattleScreen().DrawProvisions();
    DamageCityDuringSiege();
    RecoverUnitsAtDayEnd();
}

void LoseMoraleWithoutFood() {
    for (const Camp camp : kBothCamps) {
        if (GetSideProvisions(MainSide(camp)) > 0) continue;
        for (const OfficerId unit : ListUnitsOfRelatedSides(MainSide(camp), Relation::kFriends)) {
            // A loss of 15 to 30, taken before the daily reset, so hunger can cause desertion the
            // same morning.
            SubOfficerMorale(unit, 15 + RandomBelow(16));
        }
    }
}

void ResetUnitsForDay() {
    for (const OfficerId unit : ListUnitsOfRelatedSides(GetCurrentSide(), Relation::kEveryone)) {
        if (GetUnitArrivalDelay(unit) != 0) continue;
        RestoreMovePoints(unit);
        // Ailment eats into the daily rest: an officer with ailment 3 gives his unit 7 instead of
        // 10.
        AddUnitStamina(unit, kDailyStamina - GetOfficerAilment(unit));
        ClearUnitActed(unit);
        LearnSkillsByExperience(unit);
        DesertLowMorale(unit);
    }
}

}  // namespace tessaral
