/*
 * Carries a finished battle over into the lasting records, with SettleBattle running the steps and
 * passing the winning camp to each. A captured city changes hands first, because later steps look
 * at who owns which city. Units then leave their side's list for a city or a prisoner list, so
 * that DecideCaptives finds the captives gathered with the winners. Governors are chosen only once
 * the officers have settled, and the ally is paid last from values saved along the way.
 */
#include "battle/settlement/settlement.h"

#include "battle/presenter/presenter.h"
#include "battle/rules/withdrawal.h"
#include "battle/settlement/ally_payment.h"
#include "battle/settlement/captives.h"
#include "battle/state/sides.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/rules/governors.h"
#include "core/rules/ordering.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/rules/strength.h"
#include "core/rules/territory.h"
#include "core/script/format_message.h"
#include "messages/battle/settlement.h"

namespace tessaral {
namespace {

constexpr int kVictoryFame = 200;
constexpr int kVictoryExperience = 500;

/// The present forces, the winners first.
ForceList ListForcesOfBattle(Camp winner) {
    ForceList forces;
    for (const Camp camp : {winner, OtherCamp(winner)}) {
        for (const Side side : SidesOf(camp)) {
            if (IsSidePresent(side)) forces.push_back(GetSideForce(side));
        }
    }
    return forces;
}

// The waiting officers are taken out before the transfer, so the city passes to the attacker
// without them. They are held as prisoners until DecideCaptives.
void TakeCity() {
    for (const OfficerId officer : ListWaitingOfficers()) {
        RemoveOfficerFromCity(BattleCity(), officer);
        AddToSidePrisoners(Side::kAttacker, officer);
    }
    TransferCity(BattleCity(), GetSideForce(Side::kAttacker));
}

/// Beaten invaders leave their provisions behind; beaten defenders carry theirs off, if they have a city left.
void SettleProvisions(Camp winner) {
    const ForceId victor = GetCampMainForce(winner);
    const ForceId loser = GetCampMainForce(OtherCamp(winner));
    // TakeCity has already run, so a defender whose only city was the battlefield has no first
    // city by now. Losing attackers are not tested.
    const bool loser_is_landless = winner == Camp::kAttackers && IsNoCity(GetForceFirstCity(loser));
    AddForceProvisions(victor, GetSideProvisions(MainSide(winner)));
    // Say the attackers win with 3,000 and the defenders still hold 2,000. With another city left,
    // the defenders keep their 2,000; without one, the victor gets 5,000. If the defenders win,
    // both amounts go to them.
    AddForceProvisions(winner == Camp::kDefenders || loser_is_landless ? victor : loser,
                       GetSideProvisions(MainSide(OtherCamp(winner))));
    if (!loser_is_landless) return;
    // A landless loser also forfeits the stores of his force. They are added to the victor before
    // being set to zero, since the amounts are read from the loser's record.
    AddForceProvisions(victor, GetForceProvisions(loser));
    AddForceGold(victor, GetForceGold(loser));
    SetForceProvisions(loser, 0);
    SetForceGold(loser, 0);
}

void RecordResult(Camp winner) {
    for (const Side side : ListExistingSides()) {
        (GetSideCamp(side) == winner ? IncrementForceVictories : IncrementForceDefeats)(GetSideForce(side));
    }
}

void ReturnToMainScreen(Camp winner) {
    // After a quick battle the cities are redrawn one by one. This has to follow TakeCity, or the
    // map would show the former owner.
    if (IsQuickBattle()) {
        for (const ForceId force : ListForcesOfBattle(winner)) {
            for (const CityId city : ListForceCityChain(force)) BattleDialog().RedrawCityOnMap(city);
        }
    }
    BattleDialog().RestoreMainScreen(/*after_shown_battle=*/!IsQuickBattle());
}

/// Told from the attackers' side, unless only the defender is a player.
void AnnounceBattleOutcome(Camp winner) {
    // With two players, or none, the news is told from the attackers' side.
    const bool player_defended = IsSidePlayerControlled(Side::kDefender) && !IsSidePlayerControlled(Side::kAttacker);
    const Camp viewpoint = player_defended ? Camp::kDefenders : Camp::kAttackers;
    const bool won = viewpoint == winner;
    Message<2> news = won ? msg::kBattleWon : msg::kBattleLost;
    // All four texts take two arguments, so the ally's ruler is passed even when no ally is
    // present.
    if (IsSidePresent(AlliedSide(viewpoint))) news = won ? msg::kBattleWonWithAlly : msg::kBattleLostWithAlly;
    BattleDialog().AnnounceBattleOutcome(
        FormatMessage(news, GetSideRuler(MainSide(viewpoint)), GetSideRuler(AlliedSide(viewpoint))), won);
}

void Disband(OfficerId officer, CityId city) {
    RemoveFromSideUnits(GetUnitSide(officer), officer);
    InsertOfficerIntoCity(city, officer);
}

// Deals with units of both camps that were still on the march. One whose home city still belongs
// to his force goes there; one whose home was lost, perhaps in TakeCity just now, becomes the
// victor's prisoner. This comes before ReturnAllyUnits and ChooseGarrison, which send officers
// home without asking who owns the city.
void SettleUnarrivedUnits(Camp winner) {
    const auto is_marching = [](OfficerId unit) { return GetUnitArrivalDelay(unit) != 0; };
    for (const OfficerId officer : ListUnitsOfRelatedSides(MainSide(winner), Relation::kEveryone, is_marching)) {
        const CityId home = GetOfficerCity(officer);
        if (GetCityOwner(home) == GetOfficerForce(officer)) {
            Disband(officer, home);
        } else {
            RemoveFromSideUnits(GetUnitSide(officer), officer);
            AddToSidePrisoners(MainSide(winner), officer);
        }
    }
}

// Must run while the units are still on the map, before they are disbanded. Experience is added
// before the skills are learned, so this battle's share counts towards them.
void RewardWinningCamp(Camp winner) {
    for (const OfficerId officer : ListUnitsOnMap(MainSide(winner), Relation::kFriends)) {
        AddOfficerFame(officer, kVictoryFame);
        AddOfficerExperience(officer, kVictoryExperience);
        LearnSkillsByExperience(officer);
    }
}

/// One who was caught fleeing the city has no unit, and so counts to the defending side.
void FreeLosersPrisoners(Camp winner) {
    // The freed officers become units again and so go home with the rest in the next two steps.
    // They get no reward, as RewardWinningCamp has already run.
    for (const Side side : SidesOf(OtherCamp(winner))) {
        for (const OfficerId officer : GetSidePrisoners(side)) {
            RemoveFromSidePrisoners(side, officer);
            AddToSideUnits(GetUnitSide(officer), officer);
        }
    }
}

/// Gives their number. An ally who has nobody left to take his prisoners home leaves them to the victor.
int ReturnAllyUnits(Camp winner) {
    const Side ally = AlliedSide(winner);
    // A copy, because Disband takes officers out of the side's list while the loop runs, and the
    // number is still needed at the end.
    const OfficerList units = GetSideUnits(ally);
    for (const OfficerId officer : units) Disband(officer, GetOfficerCity(officer));
    if (units.empty()) {
        for (const OfficerId officer : GetSidePrisoners(ally)) {
            RemoveFromSidePrisoners(ally, officer);
            AddToSidePrisoners(MainSide(winner), officer);
        }
    }
    return static_cast<int>(units.size());
}

// An empty choice needs a yes to the question; a no opens the selection again.
OfficerList AskForGarrison(const OfficerList& army) {
    for (;;) {
        const std::string title = FormatMessage(msg::kGarrisonTitle, BattleCity(), GetSideRuler(Side::kAttacker));
        OfficerList garrison = BattleDialog().SelectGarrison(title, army);
        if (!garrison.empty() || BattleDialog().AskYesNo(FormatMessage(msg::kNoGarrisonQuestion))) return garrison;
    }
}

/// Some of the conquerors stay in the city; everybody else goes home.
void ChooseGarrison(Camp winner) {
    OfficerList army = GetSideUnits(MainSide(winner));
    if (army.empty()) return;
    OfficerList garrison;
    if (winner == Camp::kAttackers && IsSidePlayerControlled(Side::kAttacker)) {
        garrison = AskForGarrison(army);
    } else if (winner == Camp::kAttackers) {
        // The computer keeps a third of the sorted army, rounded down, plus one: 1 of 2, 2 of 3, 3
        // of 7. For an army that is not empty this never exceeds its size.
        SortOfficersByKey(army, OfficerStrengthNearby);
        garrison = army;
        garrison.resize(army.size() / 3 + 1);
    }
    // After a defence the garrison is empty, so all return to the city in their record.
    for (const OfficerId officer : army) {
        Disband(officer, ListContains(garrison, officer) ? BattleCity() : GetOfficerCity(officer));
    }
}

void CleanUpCitiesAfterBattle(Camp winner) {
    const OfficerId first_in = GetCityOfficerHead(BattleCity());
    // The first officer may still be marked as governor from elsewhere, and the loop below would
    // then accept him. Clearing the mark forces a fresh choice; a ruler needs none.
    if (winner == Camp::kAttackers && !IsNoOfficer(first_in) && !IsOfficerRuler(first_in)) {
        ClearOfficerGovernor(first_in);
        ChooseCityGovernor(BattleCity());
    }
    // Captives may have joined or left by now, so the cities of all present forces are checked.
    // Those without officers are passed over.
    for (const ForceId force : ListForcesOfBattle(winner)) {
        for (const CityId city : ListForceCityChain(force)) {
            const OfficerId head = GetCityOfficerHead(city);
            if (!IsNoOfficer(head) && !IsOfficerRuler(head) && !IsOfficerGovernor(head)) ChooseCityGovernor(city);
        }
    }
}

}  // namespace

void SettleBattle() {
    const Camp winner = GetWinningCamp().value();
    // Read now: the end of a force among the captives' fates may cancel the promise.
    const ForceId victor = GetCampMainForce(winner);
    const PromisedGift gift{GetForceGiftKind(victor), GetForceGift(victor)};

    if (winner == Camp::kAttackers) TakeCity();
    SettleProvisions(winner);
    RecordResult(winner);
    ReturnToMainScreen(winner);
    AnnounceBattleOutcome(winner);

    SettleUnarrivedUnits(winner);
    RewardWinningCamp(winner);
    FreeLosersPrisoners(winner);
    const int ally_units = ReturnAllyUnits(winner);
    ChooseGarrison(winner);
    DecideCaptives(winner);
    CleanUpCitiesAfterBattle(winner);
    TransferSpoils(winner, ally_units, gift);

    BattleDialog().PlaySeasonMusic();
    // Comes last because the steps above still ask for an officer's side through his unit.
    for (const OfficerId officer : AllOfficers()) SetOfficerBattleUnit(officer, kNoBattleUnit);
}

}  // namespace tessaral
