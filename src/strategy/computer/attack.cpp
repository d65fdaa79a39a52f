/*
 * Decides whether a computer ruler goes to war this turn and, if so, starts the invasion.
 * Bordering cities are scored by the odds and by the ruler's temper, and the best is held against
 * a threshold and a few conditions at home. Then an army is picked, mustered and provisioned, and
 * a partner may be asked along. The scratch record carries the target between these steps and
 * brings back why an attack was put off, so the target must be set before the helpers run.
 */
#include "strategy/computer/attack.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/invasion.h"
#include "core/records/officer.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "core/rules/strength.h"
#include "core/rules/territory.h"
#include "core/world/cast.h"
#include "framework/base/random.h"
#include "framework/base/run_state.h"
#include "messages/events/names.h"
#include "strategy/commands/invasion_screen.h"
#include "strategy/computer/diplomacy.h"
#include "strategy/computer/temperament.h"
#include "strategy/rules/armies.h"
#include "strategy/rules/formation_choice.h"
#include "strategy/rules/personnel.h"
#include "strategy/rules/reach.h"

namespace tessaral {
namespace {

constexpr int kHighestScore = 50000;
constexpr int kBaseEagerness = 500;
constexpr int kEagernessAgainstMainEnemy = 300;
/// Below this score he looks for a partner.
constexpr int kScoreToGoAlone = 5000;
/// With fewer, a strategist waits for the best odds however quiet the land has been.
constexpr int kSoldiersToTakeRisks = 150000;
constexpr int kCitiesOfGreatPower = 30;
constexpr int kExhaustedVigour = 10;

constexpr int kYearDongZhuoStrikesBack = 191;

RunState<int> attack_threshold{kHighestAttackThreshold};

bool IsAnyCityInDanger(const StrategicScratch& scratch) {
    return std::any_of(scratch.cities.begin(), scratch.cities.end(),
                       [](const CityScores& scores) { return scores.balance < 0; });
}

// The officers must suffice for one city more than he has. With 4 cities he needs more than 3 * 5
// = 15, with 30 cities more than 2 * 31 = 62.
bool HasOfficersForAnotherCity(ForceId force) {
    const int cities = static_cast<int>(ListForceCityChain(force).size());
    return CountForceOfficers(force) > (cities < kCitiesOfGreatPower ? 3 : 2) * (cities + 1);
}

bool IsCowedByLeague(ForceId force) {
    return TestEventBit(msg::event::kLeagueFormed) && GetOfficerPortrait(GetForceRuler(force)) == cast::kDongZhuo &&
           GetYear() < kYearDongZhuoStrikesBack;
}

// Rates the target by all the strength noted for his side, whereas ScoreArmy counts just the
// officers picked to go.
int ScoreOf(const StrategicScratch& scratch, CityId target) {
    return ScoreAttackTarget(scratch.force, target, scratch.Of(target).opposing, scratch.Of(target).own_side);
}

// Picks his strongest city next to the target, the first of equals. Cities with no strength of his
// do not count; if there is no other, the result is a default CityId.
CityId ChooseSourceCity(const StrategicScratch& scratch) {
    CityId source;
    int most = 0;
    for (CityId city : CollectCities(CityFilter::kAdjacent | CityFilter::kForeign, scratch.target)) {
        if (GetCityOwner(city) != scratch.force || scratch.Of(city).own_side <= most) continue;
        source = city;
        most = scratch.Of(city).own_side;
    }
    return source;
}

// Patience applies only against other computer rulers; against a player's city the shared
// threshold holds.
int ThresholdFor(ForceId force, CityId target) {
    const bool patient =
        !IsPlayerCity(target) && HasStrategistLeadership(force) && GetForceTotalSoldiers(force) < kSoldiersToTakeRisks;
    return patient ? kHighestAttackThreshold : *attack_threshold;
}

/// A ruler goes only when he is needed.
int AttackCandidateKey(OfficerId officer) {
    // The division affects the choice, not the odds: a ruler of strength 900 is ranked like an
    // officer of 300, but ScoreArmy counts him with 900.
    return OfficerStrengthAtTarget(officer) / (IsOfficerRuler(officer) ? 3 : 1);
}

OfficerList ListBestAttackers(const StrategicScratch& scratch, ArmyFilter filter) {
    OfficerList officers =
        ListArmyCandidates(filter, scratch.target, ListOwnCitiesNearCity(scratch.force, scratch.target));
    SortOfficersByKey(officers, AttackCandidateKey);
    if (std::ssize(officers) > kMaxArmyOfficers) officers.resize(kMaxArmyOfficers);
    return officers;
}

int ScoreArmy(const StrategicScratch& scratch, const OfficerList& officers) {
    int strength = 0;
    for (OfficerId officer : officers) strength += OfficerStrengthAtTarget(officer);
    return ScoreAttackTarget(scratch.force, scratch.target, scratch.Of(scratch.target).opposing, strength);
}

bool AreOfficersFit(const OfficerList& officers) {
    return std::all_of(officers.begin(), officers.end(),
                       [](OfficerId officer) { return GetOfficerVigour(officer) >= kInvasionVigour; });
}

// The list is taken by value, so dropping the rested officers leaves the caller's army whole. The
// banquet is for all the exhausted or for none: if gold or provisions fall short for the full
// number, it is not held.
void FeastTiredOfficers(const StrategicScratch& scratch, OfficerList officers) {
    std::erase_if(officers, [](OfficerId officer) { return GetOfficerVigour(officer) >= kExhaustedVigour; });
    const int guests = static_cast<int>(officers.size());
    if (guests == 0 || scratch.SpareGold() < guests * kBanquetGoldPerGuest) return;
    if (scratch.SpareProvisions() < guests * kBanquetProvisionsPerGuest) return;
    HoldBanquetEffect(scratch.force, officers);
}

/// The army is spared other tasks, so that it is rested next month.
void PostponeAttack(StrategicScratch& scratch, const OfficerList& officers) {
    scratch.attack_postponed = true;
    for (OfficerId officer : officers) SetOfficerActed(officer);
    FeastTiredOfficers(scratch, officers);
}

// The officers are marked as having acted here, before the provisions are checked, so their month
// is spent even if ProvisionArmy then says no.
ArmyRecord MusterArmy(const StrategicScratch& scratch, OfficerList officers) {
    SortOfficersByAttribute(officers, OfficerAttribute::kCity);
    for (OfficerId officer : officers) {
        SetOfficerFormation(officer, ChooseUnitFormation(officer, scratch.target, FormationAim::kAdvance));
        SetOfficerActed(officer);
    }
    return {.force = scratch.force, .city = scratch.target, .side = ArmySide::kAttacker, .officers = officers};
}

// Two thirds of the need or of the reserve, whichever is larger, must be in stock. With a reserve
// of 3000 and a need of 6000 he stays at home below 4000, marches with 5000 if that is all he has,
// and takes 6000 from a stock of 9000.
bool ProvisionArmy(StrategicScratch& scratch, ArmyRecord& army) {
    const int need = ArmyProvisionNeed(army);
    const int stock = GetForceProvisions(scratch.force);
    if (stock < MulDiv(std::max(scratch.provisions_reserve, need), 2, 3)) {
        scratch.provisions_shortage = true;
        return false;
    }
    army.provisions = std::min(stock, need);
    return true;
}

bool LaunchAttack(StrategicScratch& scratch, int threshold) {
    OfficerList officers = ListBestAttackers(scratch, ArmyFilter::kFresh | ArmyFilter::kStrongUnits);
    if (officers.empty()) return false;
    const int score = ScoreArmy(scratch, officers);
    // When the fresh officers fall short, the best are listed again, tired ones included. If one
    // of these lacks the vigour to invade, the attack waits for him; otherwise they march at once.
    // The score stays that of the fresh army.
    if (score < threshold) {
        officers = ListBestAttackers(scratch, ArmyFilter::kStrongUnits);
        if (!AreOfficersFit(officers)) {
            PostponeAttack(scratch, officers);
            return false;
        }
    }

    ArmyRecord army = MusterArmy(scratch, officers);
    if (!ProvisionArmy(scratch, army)) return false;
    // The partner is asked before the invasion begins. The answer is not looked at: he marches
    // even if nobody joins.
    if (GetDifficulty() > kDifficultyEasy && score < kScoreToGoAlone) {
        ProposeComputerJointOperation(scratch, scratch.target);
    }
    ExecuteInvasion(army);
    return true;
}

}  // namespace

int ComputerAttackThreshold() { return *attack_threshold; }

// Clamped to 0..2500, so a caller may add or subtract a step without minding the ends.
void SetComputerAttackThreshold(int threshold) {
    *attack_threshold = std::clamp(threshold, 0, kHighestAttackThreshold);
}

// A difficulty value of 1 gives (3 - 1) * 2 = 4 turns of peace, 2 gives 2 turns and 3 gives none.
bool MayStartWars() { return GetTurnCounter() >= (3 - GetDifficulty()) * 2; }

bool MayAttackFrom(const StrategicScratch& scratch, CityId target) {
    if (!MayStartWars() || IsAnyCityInDanger(scratch)) return false;
    if (GetDifficulty() == kDifficultyEasy && IsPlayerCity(target)) {
        const int hostility = GetForceHostility(scratch.force, GetCityOwner(target));
        // On the easy level a grudge of 12 gives a chance of 60 percent, and 20 or more makes it
        // certain. The chance is drawn at each call, so two calls for the same city may differ.
        if (!ChancePercent(std::min(kPercent, 5 * hostility))) return false;
    }
    return HasOfficersForAnotherCity(scratch.force) && !IsCowedByLeague(scratch.force);
}

// The prestige gap counts in either direction. Hostility 20, a gap of 100 and ambition 8 give a
// motive of 40 + 10 + 40 = 90; valour 7 and calm 7 give a temper of 35. That is 90 * 35 / 42 = 75,
// an eagerness of 575. Against a computer ruler who is not the main enemy, 10000 on each side then
// score 574.
int ScoreAttackTarget(ForceId force, CityId target, int opposing, int own_side) {
    const ForceId owner = GetCityOwner(target);
    const OfficerId ruler = GetForceRuler(force);
    if (IsPlayerForce(owner)) own_side = WeighForPlayer(own_side);

    const int rivalry = std::abs(GetForcePrestige(force) - GetForcePrestige(owner)) / 10;
    const int motive = 2 * GetForceHostility(force, owner) + rivalry + 5 * GetOfficerAmbition(ruler);
    const int temper = GetOfficerValour(ruler) + std::max(0, 7 - GetOfficerCalm(ruler)) + 28;
    int eagerness = MulDiv(motive, temper, 42) + kBaseEagerness;
    if (owner == GetForceMainEnemy(force)) eagerness += kEagernessAgainstMainEnemy;
    // The product is formed in 64 bits because large armies would overflow an int, and it is
    // capped before it is narrowed. The added 1 keeps an undefended city from dividing by zero.
    return static_cast<int>(std::min<std::int64_t>(kHighestScore, std::int64_t{own_side} * eagerness / (opposing + 1)));
}

bool ChooseAndLaunchAttack(StrategicScratch& scratch) {
    if (!MayStartWars()) return false;
    CityList targets = ListCitiesBorderingForce(scratch.force);
    if (targets.empty()) return false;
    SortCitiesByKey(targets, [&](CityId target) { return ScoreOf(scratch, target); });
    scratch.target = targets.front();
    // Needs scratch.target, set on the line before. Both are noted even if the attack is then
    // given up.
    scratch.source = ChooseSourceCity(scratch);

    const int threshold = ThresholdFor(scratch.force, scratch.target);
    if (ScoreOf(scratch, scratch.target) < threshold) return false;
    // A player is attacked however things stand at home.
    if (!IsPlayerCity(scratch.target) && !MayAttackFrom(scratch, scratch.target)) return false;
    SetBattleCity(scratch.target);
    return LaunchAttack(scratch, threshold);
}

}  // namespace tessaral
