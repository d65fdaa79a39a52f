/*
 * Lets units capture what they stand on: the attackers' camp takes castles, the other camp takes
 * the supply depot. CheckCaptures tries both, and since the camps exclude each other, at most one
 * of them does anything for a given unit. A castle is marked as taken before the end of the battle
 * is checked, and only if the battle goes on may one event among the townspeople or garrison
 * follow. Those events weigh the prestige of the two lords and then roll for their chance.
 */
#include "battle/rules/captures.h"

#include <algorithm>

#include "battle/presenter/presenter.h"
#include "battle/rules/battle_end.h"
#include "battle/rules/damage.h"
#include "battle/state/field.h"
#include "battle/state/sides.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "core/script/format_message.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"
#include "framework/text/format.h"
#include "messages/battle/field.h"

namespace tessaral {
namespace {

constexpr int kCaptureFame = 100;
constexpr OfficerId kTownsman = kGenericCommoner1;

/// What the town thinks of the two lords.
struct Prestige {
    // Both values are read when the struct is created, so one Prestige serves the whole round of
    // events after a capture.
    int invader = GetForcePrestige(GetSideForce(Side::kAttacker));
    int defender = GetForcePrestige(GetSideForce(Side::kDefender));
};

int CampSoldiers(Camp camp) { return SumFightingSoldiers(ListUnitsOnMap(MainSide(camp), Relation::kFriends)); }

// The events of a captured castle. Each is true when it happened.

bool PeopleBringGrain(OfficerId officer, Prestige prestige) {
    const int soldiers = CampSoldiers(Camp::kAttackers);
    if (prestige.invader < 400 || prestige.defender >= 200 || soldiers > CampSoldiers(Camp::kDefenders)) return false;
    // The chance grows with the invader's prestige: 600 gives 40 percent.
    if (!ChancePercent(prestige.invader / 15)) return false;
    // With 6000 soldiers and a roll of 2 this is 6000 / 12 + 100 = 600, cut down to the room left
    // in the store. A full store counts as no event, which gives the next one its turn.
    const int offered = soldiers / (RandomBelow(6) + 10) + 100;
    const int grain = std::min(offered, kMaxSideProvisions - GetSideProvisions(Side::kAttacker));
    if (grain == 0) return false;
    AddSideProvisions(Side::kAttacker, grain);
    OfficerSays(kTownsman, FormatMessage(msg::kPeopleWelcomeInvader, officer, GetSideRuler(Side::kDefender)));
    OfficerSays(kTownsman, FormatMessage(msg::kPeopleOfferGrain));
    ShowBattleMessage(FormatMessage(msg::kGrainReceived, grain));
    BattleScreen().DrawProvisions();
    return true;
}

bool PeopleNurseWounded(OfficerId officer, Prestige prestige) {
    if (prestige.invader < 500 || prestige.defender >= 200 || GetUnitWounded(officer) < 1000) return false;
    // Prestige 500, the least that gets here, gives 10 + 5 = 15 percent.
    if (!ChancePercent(prestige.invader / 50 + 5)) return false;
    OfficerSays(kTownsman, FormatMessage(msg::kPeopleKnowInvader, GetSideRuler(Side::kAttacker)));
    OfficerSays(kTownsman, FormatMessage(msg::kPeopleNurseWounded));
    PlayUnitEffect(GroupEffect::kHealing, officer);
    SetUnitWounded(officer, 0);
    AddOfficerMorale(officer, 15);
    ShowUnitLosses(officer);
    ShowBattleMessage(FormatMessage(msg::kWoundedRejoin, BattleCity(), kTownsman));
    return true;
}

bool PeopleResist(OfficerId officer, Prestige prestige) {
    if (prestige.invader >= 200 || prestige.invader >= prestige.defender) return false;
    // The lower the invader's prestige, the likelier the resistance: 80 gives 120 / 3 + 1 = 41
    // percent, and 0 gives 67.
    if (!ChancePercent((200 - prestige.invader) / 3 + 1)) return false;
    OfficerSays(kTownsman, FormatMessage(msg::kPeopleResist, GetSideRuler(Side::kDefender)));
    BattleScreen().AnimateUnitHit(officer);
    // Between 15 and 25 percent of the fighting soldiers fall, part of them only wounded. That
    // cannot wipe the unit out, and no test for defeat follows.
    ApplyLossWithWounded(officer, PercentOf(GetUnitFightingSoldiers(officer), RandomBelow(11) + 15));
    SubOfficerMorale(officer, 10);
    ShowUnitLosses(officer);
    ShowBattleMessage(FormatMessage(msg::kResistanceLosses));
    return true;
}

bool GarrisonVolunteers(OfficerId officer, Prestige prestige) {
    if (prestige.invader < 600 || prestige.defender >= 300 || GetUnitFightingSoldiers(officer) >= 4000) return false;
    if (!ChancePercent(prestige.invader / 40 + 10)) return false;
    const OfficerId ruler = GetOfficerRuler(officer);
    OfficerSays(kGenericSoldier, FormatMessage(msg::kGarrisonDefects, ruler, GetSideRuler(Side::kDefender)));
    OfficerSays(kGenericSoldier, FormatMessage(msg::kGarrisonVolunteers, ruler));
    // Prestige 600 brings 1800 + 500 men and up to 499 more, so 2300 to 2799. The next line cuts
    // the total off at the officer's capacity.
    const int volunteers = RandomBelow(500) + 3 * prestige.invader + 500;
    SetOfficerSoldiers(officer, AddClamped(GetOfficerSoldiers(officer), volunteers, GetSoldierCapacity(officer)));
    ShowUnitLosses(officer);
    ShowBattleMessage(FormatMessage(msg::kVolunteersJoined));
    return true;
}

void RunCastleEvent(OfficerId officer) {
    const Prestige prestige;
    // The first event that happens ends the loop, so a capture brings at most one, and those early
    // in the list get the first chance.
    for (const auto event : {PeopleBringGrain, PeopleNurseWounded, PeopleResist, GarrisonVolunteers}) {
        if (event(officer, prestige)) return;
    }
}

}  // namespace

bool CaptureCastle(OfficerId officer) {
    const Cell cell = GetUnitPosition(officer);
    if (!IsUnitInAttackerCamp(officer) || !IsUntakenCastleAt(cell)) return false;
    OfficerSays(officer, FormatMessage(msg::kCastleTaken, officer));
    AddOfficerFame(officer, kCaptureFame);
    // Has to come before CheckBattleEnd, which counts the castles still untaken.
    MarkCastleTaken(cell);
    BattleScreen().SetCastleTileTaken(cell);
    BattleScreen().RedrawCell(cell);
    if (CheckBattleEnd()) return true;
    // Other units of the attackers' camp can take a castle too, but the events answer only to the
    // main attacking side.
    if (GetUnitSide(officer) == Side::kAttacker) RunCastleEvent(officer);
    return false;
}

bool CaptureDepot(OfficerId officer) {
    if (IsUnitInAttackerCamp(officer) || !IsCellDepot(GetUnitPosition(officer))) return false;
    // The depot disappears even when the attackers have no provisions left. Such a capture brings
    // no fame and returns false.
    SetDepotPosition(kNoCell);
    RedrawUnitCell(officer);
    const int provisions = GetSideProvisions(Side::kAttacker);
    if (provisions == 0) return false;

    const Side side = GetUnitSide(officer);
    ShowBattleMessage(IsSidePlayerControlled(side)
                          ? Format("奪取了%s的\n軍糧！"_big5, GetOfficerName(GetSideRuler(Side::kAttacker)))
                          : Format("被%s軍奪走\n了軍糧！"_big5, GetOfficerName(GetSideRuler(side))));
    // The provisions go to the main defending side, whichever side's unit took them.
    AddSideProvisions(Side::kDefender, provisions);
    SetSideProvisions(Side::kAttacker, 0);
    AddOfficerFame(officer, kCaptureFame);
    BattleScreen().DrawProvisions();
    OfficerSays(officer, FormatMessage(msg::kDepotTaken));
    return true;
}

void CheckCaptures(OfficerId officer) {
    CaptureCastle(officer);
    CaptureDepot(officer);
}

}  // namespace tessaral
