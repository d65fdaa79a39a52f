/*
 * Brings marching units onto the field, one camp after the other, by taking a day off each
 * remaining delay. A unit whose count runs out is announced, placed by the player or the computer,
 * and collected in its camp's list of arrivals. That list then decides whether a hero raises the
 * camp's morale. The call is meant for once a day, since each call shortens the marches. The last
 * announced city is shared by both camps, so the order of the sides affects which arrivals are
 * announced.
 */
#include "battle/flow/reinforcements.h"

#include <algorithm>

#include "battle/flow/deployment.h"
#include "battle/presenter/presenter.h"
#include "battle/state/field.h"
#include "battle/state/sides.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/rules/battle_skills.h"
#include "core/rules/ordering.h"
#include "core/script/format_message.h"
#include "framework/text/big5.h"
#include "framework/text/format.h"
#include "messages/battle/field.h"

namespace tessaral {
namespace {

// An arrival heartens his camp when he is this famous, brings this many, and comes before this day.
constexpr int kHeroFame = 5000;
constexpr int kHeroSoldiers = 13000;
// The limit itself is too late: an arrival on day 19 can still raise morale, one on day 20 cannot.
constexpr int kTooLateForHope = 20;

Message<2> ArrivalMessage(Side side) {
    if (IsMainSide(side)) return msg::kMainArmyArrives;
    return side == Side::kAttackerPartner ? msg::kPartnerArrives : msg::kReliefArmyArrives;
}

/// Officers who march from one city share an announcement.
void AnnounceArrival(OfficerId officer, CityId& announced_city) {
    // Only the last city is remembered, so arrivals from cities A, A, B, A give three
    // announcements.
    if (GetOfficerCity(officer) != announced_city) {
        announced_city = GetOfficerCity(officer);
        ShowBattleMessage(FormatMessage(ArrivalMessage(GetUnitSide(officer)), officer, GetOfficerRuler(officer)));
    }
    if (OfficerHasBattleSkill(officer, Skill::kForcedMarch))
        OfficerSays(officer, FormatMessage(msg::kArrivesByForcedMarch));
}

void ArriveSideReinforcements(Side side, OfficerList& arrivals, CityId& announced_city) {
    // A single player unit in the side is enough to let the player place all of its arrivals.
    const bool player_places = !ListUnitsOfRelatedSides(side, Relation::kOwnSide, IsPlayerUnit).empty();
    PlayerPlacement placement;
    for (const OfficerId officer : GetSideUnits(side)) {
        const int delay = GetUnitArrivalDelay(officer);
        // Zero means the unit has arrived before. At one with a full zone the delay is left alone,
        // so the unit tries again at the next call; the cells are counted anew for each officer
        // because earlier arrivals take them up.
        if (delay == 0 || (delay == 1 && CountValidZoneCells(officer, ZoneCells::kFreeOnly) == 0)) continue;
        SetUnitArrivalDelay(officer, delay - 1);
        // A delay of 3 becomes 2, then 1, and the third call stores 0 and goes on to place the
        // unit.
        if (delay > 1) continue;

        AnnounceArrival(officer, announced_city);
        if (player_places) {
            SetCurrentSide(side);
            placement.PlaceUnit(officer);
        } else {
            PlaceArrivalByComputer(officer);
        }
        arrivals.push_back(officer);
    }
    placement.Finish();
}

/// The officer of highest station who is on the field already, and will greet a hero; or none.
OfficerId FindMoraleRaiser(Camp camp) {
    OfficerList units = ListUnitsOnMap(MainSide(camp), Relation::kOwnSide);
    if (GetBattleDay() >= kTooLateForHope || units.empty()) return kNoOfficer;
    SortOfficersByAttribute(units, OfficerAttribute::kStatus, SortOrder::kAscending);
    return units.front();
}

// Takes the list by value, as it strikes out those who lack either the fame or the soldiers.
void RaiseCampMorale(OfficerId commander, OfficerList arrivals) {
    std::erase_if(arrivals, [](OfficerId officer) {
        return GetOfficerFame(officer) < kHeroFame || GetUnitFightingSoldiers(officer) < kHeroSoldiers;
    });
    if (arrivals.empty()) return;
    SortOfficersByKey(arrivals, GetOfficerFame);
    const OfficerId hero = arrivals.front();
    OfficerSays(hero, FormatMessage(msg::kHeroArrives));
    OfficerSays(commander, FormatMessage(msg::kHeroWelcomed, commander, hero));

    const int war = GetOfficerWar(hero);
    const int fame = GetOfficerFame(hero);
    // Integer division drops the fractions: with war 90 and fame 8000 a ruler gives 18 + 16 = 34,
    // another officer 9 + 13 = 22.
    const int morale = IsOfficerRuler(hero) ? war / 5 + fame / 500 : war / 10 + fame / 600;
    for (const OfficerId unit : ListUnitsOnMap(commander, Relation::kFriends)) AddOfficerMorale(unit, morale);
    ShowBattleMessage(Format("%s方的士氣上升了。"_big5, GetCampName(GetUnitCamp(commander))));
}

}  // namespace

void ArriveReinforcements() {
    CityId announced_city;
    for (const Camp camp : kBothCamps) {
        // Chosen before anyone is placed, so that a newcomer cannot be the one who greets the
        // hero.
        const OfficerId commander = FindMoraleRaiser(camp);
        OfficerList arrivals;
        for (const Side side : SidesOf(camp)) ArriveSideReinforcements(side, arrivals, announced_city);
        if (!IsNoOfficer(commander)) RaiseCampMorale(commander, arrivals);
    }
}

}  // namespace tessaral
