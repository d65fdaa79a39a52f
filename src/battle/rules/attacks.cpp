/*
 * Works out which attacks one unit may make on another, then carries the chosen one through its
 * losses, defeats and experience. A kind picked from the listed ones goes to MakeAttack, which
 * hands it to the function for that kind. The melee and bow functions share a pattern: deal the
 * losses, mark the attacker as having acted, settle defeats, and grant experience last, because a
 * defeated unit may have left the map by then. A target who survives arrows may shoot back, and
 * fire arrows may also set his cell alight.
 */
#include "battle/rules/attacks.h"

#include <algorithm>
#include <array>

#include "battle/duel/challenge.h"
#include "battle/presenter/help_topics.h"
#include "battle/presenter/presenter.h"
#include "battle/rules/abilities.h"
#include "battle/rules/damage.h"
#include "battle/rules/defeat.h"
#include "battle/rules/facing.h"
#include "battle/rules/fire.h"
#include "battle/rules/rolls.h"
#include "battle/state/field.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/city.h"
#include "core/rules/ordering.h"
#include "core/script/format_message.h"
#include "framework/base/random.h"
#include "messages/battle/field.h"

namespace tessaral {
namespace {

/// In the order of `AttackKind`.
constexpr std::array kAttackKindIcons{BattleIcon::kNormalAttack, BattleIcon::kCharge,         BattleIcon::kArrows,
                                      BattleIcon::kFireArrows,   BattleIcon::kCombinedAttack, BattleIcon::kDuel};

constexpr int kStepsBetweenChargeBouts = 6;
constexpr int kCombinedAttackExperience = 100;

enum class Moved { kNo, kYes };

// Distance is measured from the given cell, so a caller can ask about a cell the attacker has not
// reached yet. Units of one camp, or units that are not on the map, get an empty list. The order
// in which kinds are added here is the order the menu shows.
AttackKinds ListKinds(OfficerId attacker, OfficerId target, Cell from, Moved moved) {
    AttackKinds kinds;
    if (AreSameCamp(attacker, target) || !IsUnitOnMap(attacker) || !IsUnitOnMap(target)) return kinds;
    const int distance = CellDistance(from, GetUnitPosition(target));
    const bool adjacent = distance == 1;
    const bool shoots = distance <= GetUnitRange(attacker) &&
                        (moved == Moved::kNo || OfficerHasBattleSkill(attacker, Skill::kMountedArchery));

    if (adjacent) kinds.push_back(AttackKind::kNormal);
    if (adjacent && IsChargeFormation(attacker) && !IsUnitCellBurning(target)) kinds.push_back(AttackKind::kCharge);
    if (shoots) kinds.push_back(AttackKind::kArrows);
    if (shoots && CanShootFireArrows(attacker)) kinds.push_back(AttackKind::kFireArrows);
    // Two ready enemies of the target are needed, so a unit that stands alone beside it is not
    // offered this kind.
    if (adjacent && moved == Moved::kNo && IsUnitInFormation(attacker, Formation::kCraneWing) &&
        CountReadyEnemiesAround(target) > 1) {
        kinds.push_back(AttackKind::kCombined);
    }
    if (adjacent) kinds.push_back(AttackKind::kDuel);
    return kinds;
}

// Fights at most further_bouts + 1 bouts, because the count is tested after the blows: 2 gives
// three bouts. It stops earlier once either unit has no fighting soldiers. The count must not be
// negative, or the test for 0 would not end the loop.
void ChargeRound(OfficerId attacker, OfficerId target, int further_bouts) {
    for (;; --further_bouts) {
        BattleScreen().AnimateUnitHit(target);
        DamageCityWall(attacker, target);
        DealLoss(attacker, target, kChargeBlow);
        // The answer is worked out after the charge has taken its toll, so a target with no
        // fighting soldiers left deals nothing back. Unlike the charge itself, it cannot be a
        // critical blow.
        ApplyBattleLoss(target, attacker, ExpectedUnitLoss(target, attacker, kChargeBlow), Critical::kNever);
        RedrawTroopCounts();
        if (further_bouts == 0 || !HasFightingSoldiers(attacker) || !HasFightingSoldiers(target)) return;
        BattleScreen().WaitSteps(kStepsBetweenChargeBouts);
    }
}

/// The charging unit, which was in the thick of the enemy, comes to stand on a cell again.
void EndChargeAt(OfficerId attacker, Cell cell) {
    SetUnitPosition(attacker, cell);
    PutUnitOnGrid(attacker);
    RedrawUnitCell(attacker);
}

// Valour multiplies war and so outweighs the rest: training 60, valour 5, war 80 and morale 70
// give 60 + 400 + 70 = 530.
int Momentum(OfficerId unit) {
    return GetOfficerTraining(unit) + GetOfficerValour(unit) * GetOfficerWar(unit) + GetOfficerMorale(unit);
}

bool RollBreakthrough(OfficerId attacker, OfficerId target) {
    if (IsUnitOnCastleCell(target) || IsUnitOnTerrain(target, Terrain::kFort) || !IsChargeFormation(attacker))
        return false;
    // The attacker's momentum counts twice as much as the target's. With 530 on both sides, 176 +
    // 1 - 88 adds 89 to the rolled base. A strong target can push the sum below zero, hence the
    // floor on the next line.
    const int chance = RollBattleChance(10, attacker, target) + Momentum(attacker) / 3 + 1 - Momentum(target) / 6;
    return SeededChance(std::max(chance, 0), attacker, target);
}

/// True when the target is still on the field.
bool ShootArrowVolley(OfficerId attacker, OfficerId target, bool fire) {
    ShootArrows(attacker, target, fire);
    MarkUnitActed(attacker);
    // Plain arrows cost a target in rattan armour nobody, since ExchangeArrowLosses passes it
    // over, so there is no defeat to look for.
    if (!fire && HasRattanArmour(target)) {
        OfficerSays(target, FormatMessage(msg::kArrowsBounceOff));
        return true;
    }
    return !DefeatUnitIfSpent(target, attacker);
}

/// How readily fire arrows kindle the ground; nothing where they cannot.
std::optional<int> FireArrowFactor(Terrain terrain) {
    // FireArrowChance subtracts 100 less six times this factor, so a higher factor costs the
    // shooter less: 40 in a forest, 46 on a plain, 88 in a castle or fort.
    switch (terrain) {
        case Terrain::kPlain: return 9;
        case Terrain::kRough: return 8;
        case Terrain::kForest: return 10;
        case Terrain::kMountain: return 6;
        case Terrain::kCastle:
        case Terrain::kFort: return 2;
        default: return std::nullopt;
    }
}

// The square root keeps sheer numbers from swamping the rest: training 80, 10000 soldiers and
// morale 70 give 160 + 100 + 70 = 330.
int Discipline(OfficerId unit) {
    return 2 * GetOfficerTraining(unit) + IntSqrt(GetUnitFightingSoldiers(unit)) + GetOfficerMorale(unit);
}

/// True when the target was defeated.
bool StrikeInTurn(const OfficerList& joiners, OfficerId leader, OfficerId target) {
    // With three joiners this is 2. ApplyNeighbourFactor then raises a blow by 2/6 and lowers an
    // answer by 2/6, so a loss of 600 becomes 800 one way and 400 the other.
    const int others = static_cast<int>(joiners.size()) - 1;
    for (const OfficerId joiner : joiners) {
        DamageCityWall(joiner, target);
        DealLoss(joiner, target, {.other_attackers = others});
        DealLoss(target, joiner, {.other_attackers = others, .is_answer = true});
        // The leader is passed as the victor, whichever joiner struck last. Joiners later in the
        // list neither strike nor suffer an answer once the target has fallen.
        if (DefeatUnitIfSpent(target, leader)) return true;
    }
    return false;
}

}  // namespace

bool HasAttackKind(const AttackKinds& kinds, AttackKind kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

AttackKinds ListAvailableAttackKinds(OfficerId attacker, OfficerId target) {
    return ListKinds(attacker, target, GetUnitPosition(attacker), Moved::kNo);
}

AttackKinds ListAttackKinds(OfficerId attacker, OfficerId target, Cell from) {
    return ListKinds(attacker, target, from, Moved::kYes);
}

bool MakeAttack(AttackKind kind, OfficerId attacker, OfficerId target) {
    switch (kind) {
        case AttackKind::kNormal: MakeNormalAttack(attacker, target); break;
        case AttackKind::kCharge: MakeCharge(attacker, target); break;
        case AttackKind::kArrows: MakeArrowAttack(attacker, target); break;
        case AttackKind::kFireArrows: MakeFireArrowAttack(attacker, target); break;
        case AttackKind::kCombined: return MakeCombinedAttack(attacker, target);
        case AttackKind::kDuel: MakeDuelChallenge(attacker, target); break;
    }
    return true;
}

// The icons follow the order of the kinds, so the number picked is also the index into them. A
// combined attack that nobody can join gives false, just as a cancelled menu does.
bool ChooseAttackKind(OfficerId attacker, OfficerId target, const AttackKinds& kinds, Cancelling cancelling) {
    const HelpContextScope help(battle_help::kAttack);
    std::vector<BattleIcon> icons;
    for (const AttackKind kind : kinds) icons.push_back(kAttackKindIcons[ToNumber(kind)]);
    const std::optional<int> choice = BattleOrders().PickFromIconMenu(icons, cancelling);
    return choice && MakeAttack(kinds[*choice], attacker, target);
}

void MakeNormalAttack(OfficerId attacker, OfficerId target) {
    DamageCityWall(attacker, target);
    // The turn comes before the losses because ApplyFacingFactor compares the attacker's facing
    // with the direction of the target. The target is not turned, so one caught from behind or
    // from the side suffers more and answers more weakly.
    TurnUnitToward(attacker, target, Redraw::kYes);
    BattleScreen().AnimateBetweenUnits(attacker, target);
    ExchangeMeleeLosses(attacker, target);
    MarkUnitActed(attacker);
    ShowTroopsPopup(target);
    ShowUnitLosses(attacker);
    // The target is tested only if the attacker still stands. GainAttackExperience then passes
    // over an attacker who is no longer on the map.
    if (!DefeatUnitIfSpent(attacker, target)) DefeatUnitIfSpent(target, attacker);
    GainAttackExperience(attacker);
}

void MakeCharge(OfficerId attacker, OfficerId target) {
    TurnUnitToward(attacker, target, Redraw::kYes);
    // Valour 6 rolls below 3, so 2 to 4 further bouts are planned after the first. The planned
    // number also sets the experience, even when the charge stops early: 3 gives 130.
    const int further_bouts = RandomBelow(GetOfficerValour(attacker) / 2) + 2;
    // The charging unit leaves the grid while it fights but keeps its position, which the facing
    // and breakthrough rules still read. EndChargeAt puts it back.
    TakeUnitOffGrid(attacker);
    RedrawUnitCell(attacker);
    ChargeRound(attacker, target, further_bouts);
    MarkUnitActed(attacker);

    // Read before any defeat is settled, because a victorious charger moves into this cell
    // afterwards.
    const Cell target_cell = GetUnitPosition(target);
    const bool both_fight_on = HasFightingSoldiers(attacker) && HasFightingSoldiers(target);
    // Without a breakthrough the charger returns to the cell it came from.
    if (both_fight_on)
        EndChargeAt(attacker, FindBreakthroughCell(attacker, target).value_or(GetUnitPosition(attacker)));
    ShowTroopsPopup(target);
    if (DefeatUnitIfSpent(target, attacker)) {
        EndChargeAt(attacker, target_cell);
    } else if (DefeatUnitIfSpent(attacker, target)) {
        return;
    }
    ShowUnitLosses(attacker);
    AddOfficerExperience(attacker, further_bouts * 10 + 100);
}

void MakeArrowAttack(OfficerId attacker, OfficerId target) {
    if (ShootArrowVolley(attacker, target, false)) ReturnFire(target, attacker);
    GainAttackExperience(attacker);
}

void MakeFireArrowAttack(OfficerId attacker, OfficerId target) {
    BattleScreen().PlayUnitAnimation(UnitAnimation::kFireArrows, attacker);
    if (ShootArrowVolley(attacker, target, true)) {
        // Rattan stops the arrows but not the flames: unless it rains or the ground cannot burn,
        // FireArrowChance is at its full value for such a target.
        if (TrySetTargetOnFire(attacker, target) && HasRattanArmour(target)) {
            OfficerSays(target, FormatMessage(msg::kRattanCatchesFire));
        }
        ReturnFire(target, attacker);
    }
    GainAttackExperience(attacker, 50);
}

bool MakeCombinedAttack(OfficerId attacker, OfficerId target) {
    // The attacker is among the joiners only if it passes the same test as the others. With no
    // joiners the function returns before anything has changed.
    OfficerList joiners = ListAdjacentUnits(target, Relation::kEnemies, IsUnitReady);
    if (joiners.empty()) return false;
    for (const OfficerId joiner : joiners) {
        TurnUnitToward(joiner, target, Redraw::kYes);
        MarkUnitActed(joiner);
    }
    SortOfficersByKey(joiners, GetUnitFightingSoldiers);
    BattleScreen().AnimateHitOnUnits(target, joiners);

    const bool target_defeated = StrikeInTurn(joiners, attacker, target);
    ShowTroopsPopup(target);
    BattleScreen().ShowTroopsPopups(joiners);
    RedrawTroopCounts();
    for (const OfficerId joiner : joiners) {
        if (!target_defeated) DefeatUnitIfSpent(joiner, target);
        if (IsUnitOnMap(joiner)) AddOfficerExperience(joiner, kCombinedAttackExperience);
    }
    return true;
}

std::optional<Cell> FindBreakthroughCell(OfficerId attacker, OfficerId target) {
    if (UnitDistance(attacker, target) != 1 || !RollBreakthrough(attacker, target)) return std::nullopt;
    // One step on from the target in the direction of the charge is the cell on its far side. If
    // that is blocked or occupied, even a successful roll brings no breakthrough.
    const Cell behind = Neighbour(GetUnitPosition(target), DirectionBetweenUnits(attacker, target));
    if (!IsCellPassable(behind) || !IsCellFree(behind)) return std::nullopt;
    return behind;
}

void ShootArrows(OfficerId shooter, OfficerId target, bool fire) {
    BattleScreen().AnimateArrowVolley(shooter, target, fire);
    DamageCityWall(shooter, target);
    if (HasRattanArmour(target)) PlayUnitEffect(GroupEffect::kRattanArmour, target);
    ExchangeArrowLosses(shooter, target);
    ShowUnitLosses(target);
}

bool ReturnFire(OfficerId attacked, OfficerId attacker) {
    // Return fire provokes no further answer, since ShootArrows does not call this function. It
    // does not mark the shooter as having acted either.
    if (!OfficerHasBattleSkill(attacked, Skill::kCounterShot) || AreSameCamp(attacked, attacker) ||
        IsUnitConfused(attacked) || UnitDistance(attacked, attacker) > GetUnitRange(attacked)) {
        return false;
    }
    OfficerSays(attacked, FormatMessage(msg::kShootsBack));
    ShootArrows(attacked, attacker);
    DefeatUnitIfSpent(attacker, attacked);
    return true;
}

// Rain and ground that cannot burn outweigh everything else, armour included. Next, rattan armour
// or a lack of formation makes the fire certain. Otherwise discipline decides: with 330 on both
// sides and a target on a plain, 165 - 82 - (100 - 54) gives 37.
int FireArrowChance(OfficerId shooter, OfficerId target) {
    const std::optional<int> factor = FireArrowFactor(GetTerrainUnderUnit(target));
    if (IsRaining() || !factor) return 0;
    if (HasRattanArmour(target) || IsUnitWithoutFormation(target)) return kPercent;
    return std::max(Discipline(shooter) / 2 - Discipline(target) / 4 - (kPercent - 6 * *factor), 0);
}

bool TrySetTargetOnFire(OfficerId shooter, OfficerId target) {
    if (!SeededChance(FireArrowChance(shooter, target), shooter, target)) return false;
    SetCellFireAndRedraw(GetUnitPosition(target), true);
    BurnUnitSoldiers(target);
    return true;
}

void GainAttackExperience(OfficerId attacker, int spread) {
    if (IsUnitOnMap(attacker)) AddOfficerExperience(attacker, RandomBelow(spread) + 50);
}

void DamageCityWall(OfficerId attacker, OfficerId target) {
    // The added 1 means that even an officer without valour does some harm. Valour 5 takes 1 to 6
    // points.
    if (IsUnitOnCastleCell(target)) SubCityDefence(BattleCity(), RandomBelow(GetOfficerValour(attacker) + 1) + 1);
}

}  // namespace tessaral
