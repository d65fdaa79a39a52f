/*
 * Handles every way out of a battle other than by fighting. Units on the field go through
 * RetreatUnitToCity, where the nearest enemy may catch them, and officers waiting in the battle
 * city go through TryEscapeFromBattleCity; Withdraw shares the choice of destination between the
 * two. A ruler's departure, or that of the last unit of a main side, ends the battle.
 * WithdrawLosingCamp uses the same steps afterwards to clear the losers from the field and from a
 * lost city.
 */
#include "battle/rules/withdrawal.h"

#include <algorithm>
#include <array>

#include "battle/presenter/presenter.h"
#include "battle/rules/abilities.h"
#include "battle/rules/defeat.h"
#include "battle/rules/movement.h"
#include "battle/rules/rolls.h"
#include "battle/state/sides.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/city.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/rules/network.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/script/format_message.h"
#include "framework/base/random.h"
#include "messages/battle/withdrawal.h"

namespace tessaral {
namespace {

// What lowers a unit's chance to get away.
constexpr std::array kPenaltyByAdjacentEnemies{0, 10, 40, 70, 100};
// Indexed by distance, with the last entry for 3 and beyond. An enemy at distance 1 costs 60.
constexpr std::array kPenaltyByNearestEnemy{80, 60, 40, 20};

// An unowned city counts only one step away. For the defender's force any own city linked over its
// own land will do; officers of other forces have only their home city.
bool IsRetreatCity(OfficerId officer, CityId city) {
    if (city == BattleCity()) return false;
    if (IsCityUnowned(city)) return GetCityDistance(BattleCity(), city, MarchMode::kAnyRoad) == 1;
    const ForceId force = GetOfficerForce(officer);
    if (GetCityOwner(city) != force) return false;
    if (force != BattleDefender()) return city == GetOfficerCity(officer);
    return GetCityDistance(BattleCity(), city, MarchMode::kOwnLand) != kUnreachable;
}

int FieldEscapeChance(OfficerId officer, OfficerId nearest_enemy) {
    if (OwnsHorse(officer)) return kPercent;
    const std::size_t distance =
        std::min<std::size_t>(UnitDistance(officer, nearest_enemy), kPenaltyByNearestEnemy.size() - 1);
    // The number of adjacent enemies is the index, so there may be at most four.
    const int penalty = kPenaltyByAdjacentEnemies[ListAdjacentUnits(officer, Relation::kEnemies).size()] +
                        kPenaltyByNearestEnemy[distance];
    const int war = GetOfficerWar(officer);
    const int intelligence = GetOfficerIntelligence(officer);
    // War 80, intelligence 60 and movement 8 give a speed of 80. With one enemy adjacent at
    // distance 1 the penalty is 70, so the chance is 80 + 60 - 70 = 70.
    const int speed = 2 * std::max(war, intelligence) * GetFormationMovement(GetUnitFormation(officer)) / 16;
    return std::clamp(speed + std::min(war, intelligence) - penalty, 0, kPercent);
}

/// Strong walls hold the invaders off for longer.
int CityEscapeChance(OfficerId officer) {
    if (OwnsHorse(officer)) return kPercent;
    const int ability = (GetOfficerIntelligence(officer) + GetOfficerWar(officer)) / 2;
    // Ability 70 behind a defence of 625 gives 70 - 2 * (35 - 25) = 50. Above a defence of 1225
    // the walls add to the ability instead.
    return std::max(ability - 2 * (35 - IntSqrt(GetCityDefence(BattleCity()))), 0);
}

/// None when the player thinks better of it.
CityId ChooseDestination(OfficerId officer, const CityList& cities) {
    // A single city is taken without asking, even for a player, so he can only decline when there
    // are several.
    if (!IsPlayerUnit(officer) || cities.size() == 1) return RandomEntry(cities);
    // The city starts as none, and the list is shown again until one is picked; declining is left
    // to the question that follows.
    CityId city;
    while (IsNoCity(city)) city = BattleDialog().SelectCity(FormatMessage(msg::kWithdrawWhereTitle, officer), cities);
    return BattleDialog().AskYesNo(FormatMessage(msg::kWithdrawThereQuestion, city, officer)) ? city : kNoCity;
}

/// Chooses a destination and goes there in the given way, whose result it gives.
bool Withdraw(OfficerId officer, bool (*go)(OfficerId, CityId)) {
    const CityList cities = ListWithdrawalCities(officer);
    if (cities.empty()) {
        ReportNoWithdrawalCity(officer);
        return false;
    }
    const CityId city = ChooseDestination(officer, cities);
    // False covers having no destination, changing one's mind and an ordinary departure alike: it
    // says only that the battle goes on.
    return !IsNoCity(city) && go(officer, city);
}

void EscapeToCity(OfficerId officer, CityId city) {
    ShowBattleMessage(FormatMessage(msg::kOfficerWithdrew, city, officer));
    RemoveOfficerFromCity(BattleCity(), officer);
    InsertOfficerIntoCity(city, officer);
}

// Only the defenders wait inside the battle city, so the prisoner always falls to the attackers'
// main side.
void CaptureInCity(OfficerId officer) {
    ShowBattleMessage(FormatMessage(msg::kCaughtInCity, officer));
    RemoveOfficerFromCity(BattleCity(), officer);
    AddToSidePrisoners(Side::kAttacker, officer);
}

OfficerId ChooseWaitingOfficer(const OfficerList& waiting, Cancelling cancelling) {
    // The first officer stands for all, since those waiting serve the force that holds the city. A
    // computer's officers go in list order.
    if (!IsOfficerOfPlayerForce(waiting.front())) return waiting.front();
    return BattleDialog().SelectOfficer(FormatMessage(msg::kWithdrawWhomTitle), waiting, cancelling);
}

void FleeLostCity() {
    OfficerList waiting = ListWaitingOfficers();
    if (waiting.empty()) return;
    const CityList cities = ListRetreatCities(waiting.front());
    if (cities.empty()) {
        // With nowhere to go they are taken without a roll for escape.
        for (const OfficerId officer : waiting) CaptureInCity(officer);
    } else if (cities.size() == 1) {
        for (const OfficerId officer : waiting) TryEscapeFromBattleCity(officer, cities.front());
    } else {
        // The list is read anew because escape and capture both remove the officer from the city.
        // One whose destination was declined is still in it and is asked about again.
        for (; !waiting.empty(); waiting = ListWaitingOfficers()) {
            const OfficerId officer = ChooseWaitingOfficer(waiting, Cancelling::kRefused);
            if (!IsNoOfficer(officer)) Withdraw(officer, TryEscapeFromBattleCity);
        }
    }
}

void FleeLostField(OfficerId officer) {
    const CityList cities = ListWithdrawalCities(officer);
    if (!cities.empty()) {
        // Staying is no longer possible, so declining a destination only brings the choice back.
        CityId city;
        while (IsNoCity(city)) city = ChooseDestination(officer, cities);
        // The flight can still fail: RetreatUnitToCity looks for a captor as in an ordinary
        // withdrawal.
        RetreatUnitToCity(officer, city);
        return;
    }
    const OfficerList enemies = ListUnitsOnMap(officer, Relation::kEnemies);
    if (enemies.empty()) {
        // With no enemy unit left to name as captor, the winners' main side is passed instead.
        RemoveUnitFromField(officer, MainSide(OtherCamp(GetUnitCamp(officer))));
    } else {
        TakeUnitPrisoner(officer, RandomEntry(enemies), CaptureMode::kAtBattleEnd);
    }
}

/// The attackers are gone when none is on the field; the defenders only when none is on the way either.
bool IsLastOfMainSide(OfficerId officer) {
    const Side side = GetUnitSide(officer);
    // A unit of an allied side never counts as the last, so its departure cannot end the battle
    // here.
    if (side == Side::kAttacker) return ListUnitsOnMap(side, Relation::kOwnSide).size() == 1;
    return side == Side::kDefender && GetSideUnits(side).size() == 1;
}

}  // namespace

CityList ListRetreatCities(OfficerId officer) {
    return CollectAllCitiesKeyed(CityFilter::kAll, [officer](CityId city) { return IsRetreatCity(officer, city); });
}

CityList ListWithdrawalCities(OfficerId officer) {
    const CityId home = GetOfficerCity(officer);
    // Home is returned as it stands, without a look at its owner or the way there.
    return home == BattleCity() ? ListRetreatCities(officer) : CityList{home};
}

OfficerId FindCaptor(OfficerId officer) {
    const OfficerList enemies = ListUnitsOnMap(officer, Relation::kEnemies);
    // Quick battles have no captors, and with no enemy on the map every unit gets away.
    if (IsQuickBattle() || enemies.empty()) return kNoOfficer;
    const OfficerId nearest = *std::min_element(enemies.begin(), enemies.end(), [officer](OfficerId a, OfficerId b) {
        return UnitDistance(officer, a) < UnitDistance(officer, b);
    });
    // The nearest enemy is both the possible captor and a key of the roll, so a second try on the
    // same day can differ once another enemy is nearest.
    return SeededChance(FieldEscapeChance(officer, nearest), officer, nearest) ? kNoOfficer : nearest;
}

bool RetreatUnitToCity(OfficerId officer, CityId city) {
    // Asked before the unit leaves, because the test counts it among those still there.
    const bool was_last = IsLastOfMainSide(officer);
    MarkUnitActed(officer);
    const OfficerId captor = FindCaptor(officer);
    if (IsNoOfficer(captor)) {
        ShowBattleMessage(FormatMessage(msg::kOfficerWithdrew, city, officer));
        LeaveFieldToCity(officer, city);
    } else {
        TakeUnitPrisoner(officer, captor, CaptureMode::kCaughtWithdrawing);
    }
    if (was_last) DecideBattle(OtherCamp(GetUnitCamp(officer)), BattleEndReason::kWipedOut);
    return was_last || IsOfficerRuler(officer);
}

void LeaveFieldToCity(OfficerId officer, CityId city) {
    PlaceUnitOnCell(officer, kNoCell);
    // When a ruler goes, the other camp has won, even if his side still has units on the field.
    if (IsOfficerRuler(officer)) {
        SetRulerDefeated(GetUnitCamp(officer));
        DecideBattle(OtherCamp(GetUnitCamp(officer)), BattleEndReason::kWithdrew);
    }
    RemoveFromSideUnits(GetUnitSide(officer), officer);
    InsertOfficerIntoCity(city, officer);
    RedrawTroopCounts();
}

bool WithdrawUnit(OfficerId officer) { return Withdraw(officer, RetreatUnitToCity); }

void ReportNoWithdrawalCity(OfficerId officer) {
    if (IsPlayerUnit(officer)) ShowBattleMessage(FormatMessage(msg::kNowhereToWithdraw));
}

OfficerList ListWaitingOfficers() { return CollectCityOfficers(OfficerFilter::kServing, BattleCity()); }

bool TryEscapeFromBattleCity(OfficerId officer, CityId city) {
    // This roll is not seeded, but it comes only once, since the officer leaves the city whether
    // it succeeds or fails.
    const bool escapes = ChancePercent(CityEscapeChance(officer));
    if (escapes) {
        EscapeToCity(officer, city);
    } else {
        CaptureInCity(officer);
    }
    if (!IsOfficerRuler(officer)) return false;
    SetRulerDefeated(Camp::kDefenders);
    SetWinningCamp(Camp::kAttackers);
    // Only an escape counts as a withdrawal; when the ruler is captured, the end reason stays as
    // it was.
    if (escapes) SetEndReason(BattleEndReason::kWithdrew);
    return true;
}

bool WithdrawWaitingOfficers() {
    for (OfficerList waiting = ListWaitingOfficers(); !waiting.empty(); waiting = ListWaitingOfficers()) {
        // The first officer's cities are tested for all, so the player isn't asked to choose
        // someone who cannot go.
        if (ListRetreatCities(waiting.front()).empty()) {
            ReportNoWithdrawalCity(waiting.front());
            break;
        }
        const OfficerId officer = ChooseWaitingOfficer(waiting, Cancelling::kAllowed);
        if (IsNoOfficer(officer)) break;
        // True only when a ruler has left or been caught. After any other officer, or a declined
        // destination, the loop offers those who remain.
        if (Withdraw(officer, TryEscapeFromBattleCity)) return true;
    }
    return false;
}

void WithdrawLosingCamp(Camp camp) {
    // The list is complete before the first unit flees, so units leaving the field do not disturb
    // the loop. Only defenders have a city to lose, hence the second step.
    for (const OfficerId officer : ListUnitsOnMap(MainSide(camp), Relation::kFriends)) FleeLostField(officer);
    if (camp == Camp::kDefenders) FleeLostCity();
}

}  // namespace tessaral
