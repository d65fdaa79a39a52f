/*
 * Plays five tricks on the enemy, from setting a cell alight to dropping rocks. Confusion,
 * infighting and ambush follow one pattern: a chance function gives a percentage, a seeded roll on
 * caster and target decides, and the caster learns more from success than from failure. Their
 * targets may then become wary, which brings later chances down to zero unless a condition that
 * makes the trick certain applies. Fire attack, confusion and infighting first ask whether the
 * target turns the trick back; if so, the effect falls on the caster, who learns nothing. Rockfall
 * has no roll and cannot be turned back.
 */
#include "battle/skills/tricks.h"

#include <algorithm>

#include "battle/presenter/highlights.h"
#include "battle/presenter/presenter.h"
#include "battle/rules/abilities.h"
#include "battle/rules/confusion.h"
#include "battle/rules/damage.h"
#include "battle/rules/defeat.h"
#include "battle/rules/facing.h"
#include "battle/rules/fire.h"
#include "battle/rules/rolls.h"
#include "battle/skills/casting.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/city.h"
#include "core/records/officer.h"
#include "core/script/format_message.h"
#include "framework/base/random.h"
#include "messages/battle/field.h"
#include "messages/battle/skills.h"

namespace tessaral {
namespace {

constexpr int kAmbushStamina = 30;
constexpr int kAmbushReach = 4;
constexpr int kRockfallStamina = 30;
constexpr int kInfightingClashes = 2;
constexpr int kInfightingMoraleLoss = 10;

/// What a trick teaches its caster.
struct Lesson {
    int success;
    int failure;
};

constexpr Lesson kFireLesson{100, 25};
constexpr Lesson kConfusionLesson{150, 25};
constexpr Lesson kInfightingLesson{200, 50};
constexpr Lesson kAmbushLesson{150, 50};
constexpr int kRockfallExperience = 200;

void Learn(OfficerId caster, Lesson lesson, bool succeeded) {
    AddOfficerExperience(caster, succeeded ? lesson.success : lesson.failure);
}

// Purely a display: when the turner is outside the view nothing is shown or said. The consequences
// for the caster are applied by the calling trick, so they happen either way.
void ShowTrickTurnedBack(OfficerId turner, OfficerId caster) {
    if (!BattleScreen().IsCellInView(GetUnitPosition(turner))) return;
    PlayUnitEffect(GroupEffect::kTrickTurnedBack, turner);
    OfficerSays(turner, FormatMessage(msg::kTurnsTrickBack, turner, caster));
}

// Looks at the neighbouring cell in each facing and keeps the burnable ones without a friend.
// Empty cells qualify as well as those held by an enemy, so the fire may be laid with no victim.
std::vector<Cell> ListFireAttackCells(OfficerId caster) {
    std::vector<Cell> cells;
    for (const Facing way : kAllFacings) {
        const Cell cell = Neighbour(GetUnitPosition(caster), way);
        // Occupancy is tested first, so that the camp comparison is not made with the missing
        // officer of an empty cell.
        const bool holds_friend = IsCellOccupied(cell) && AreSameCamp(caster, GetUnitAtCell(cell));
        if (IsCellBurnable(cell) && !holds_friend) cells.push_back(cell);
    }
    return cells;
}

// Does nothing when the caster stands on ground that cannot burn. Otherwise the fire is set
// outright, while an ordinary fire attack goes through IgniteCell and may fail to catch.
void BurnCasterHimself(OfficerId caster) {
    if (!IsUnitCellBurnable(caster)) return;
    SetCellFireAndRedraw(GetUnitPosition(caster), true);
    BurnUnitSoldiers(caster);
    TryMakeUnitWary(caster, Trick::kFireAttack);
}

bool HasFriendsAround(OfficerId unit) { return !ListAdjacentUnits(unit, Relation::kFriends).empty(); }

// Needs at least one adjacent friend, since a random one is picked from the list. The target
// filter of the skill guarantees this for an enemy, and TryInfighting checks it for the caster.
void StartInfighting(OfficerId unit) {
    const OfficerId neighbour = RandomEntry(ListAdjacentUnits(unit, Relation::kFriends));
    TurnUnitToward(unit, neighbour, Redraw::kYes);
    for (int clash = 0; clash < kInfightingClashes; ++clash) {
        BattleScreen().AnimateBetweenUnits(unit, neighbour);
        ExchangeMeleeLosses(unit, neighbour);
        // A side with nobody left to fight ends the brawl early; the losses are still shown and
        // the morale still taken below.
        if (!HasFightingSoldiers(unit) || !HasFightingSoldiers(neighbour)) break;
        RedrawTroopCounts();
        BattleScreen().WaitSteps(3);
    }
    // Both units pay the morale once, not once for each clash.
    for (const OfficerId brawler : {unit, neighbour}) {
        ShowUnitLosses(brawler);
        SubOfficerMorale(brawler, kInfightingMoraleLoss);
    }
}

void StrikeFromAmbush(OfficerId caster, OfficerId target) {
    ApplyBattleLoss(caster, target, AmbushLoss(caster, target), Critical::kNever);
    ShowUnitLosses(target);
    // The order matters: the loss must be booked before the defeat test, and a unit that is out of
    // the battle must not be confused. One already confused is left as it is, without a second
    // message.
    if (DefeatUnitIfSpent(target, caster) || IsUnitConfused(target)) return;
    ConfuseUnit(target);
    ShowBattleMessage(FormatMessage(msg::kUnitThrownIntoConfusion, target));
}

}  // namespace

// Only an officer with the counter skill can do this. His chance is a fifth of his intelligence
// plus 40, so 90 gives 58 percent. The target is passed for both seeds, so the caster has no
// influence on the answer.
bool IsSkillTurnedBack(OfficerId target) {
    return OfficerHasBattleSkill(target, Skill::kCounterPlot) &&
           SeededChance(GetOfficerIntelligence(target) / 5 + 40, target, target);
}

// Fire attack

bool CanUseFireAttack(OfficerId caster) {
    // Costs no stamina, but rain rules it out, as does the lack of a suitable cell.
    return OfficerHasBattleSkill(caster, Skill::kFireAttack) && !IsRaining() && !ListFireAttackCells(caster).empty();
}

bool UseFireAttack(OfficerId caster) {
    const std::vector<Cell> cells = ListFireAttackCells(caster);
    HighlightCells(cells);
    const std::optional<Cell> cell = PickCellAmong(FormatMessage(msg::kFireTargetPrompt), cells);
    // Cleared before the attack starts and also after a cancelled choice. Cancelling returns false
    // and leaves the battle unchanged.
    ClearHighlights();
    if (cell) FireAttackOnCell(caster, *cell);
    return cell.has_value();
}

void FireAttackOnCell(OfficerId caster, Cell cell) {
    BattleScreen().PlayTargetCellAnimation(caster, cell);
    const OfficerId target = GetUnitAtCell(cell);
    // The cell may be empty, so the missing officer is ruled out before his skill is looked up. A
    // trick turned back ends here: the chosen cell is not lit and no experience is paid.
    if (!IsNoOfficer(target) && IsSkillTurnedBack(target)) {
        ShowTrickTurnedBack(target, caster);
        BurnCasterHimself(caster);
        return;
    }
    IgniteCell(caster, cell);
    // IgniteCell may fail, so the result is read back from the cell itself.
    OfficerSays(caster, FormatMessage(IsCellBurning(cell) ? msg::kFireCaught : msg::kFireFailed));
    // Success means that a unit was caught. Lighting an empty cell earns only the 25 points of a
    // failure.
    const bool hit = IsCellBurning(cell) && !IsNoOfficer(target);
    if (hit) {
        BurnUnitSoldiers(target);
        if (HasRattanArmour(target)) OfficerSays(target, FormatMessage(msg::kRattanCatchesFire));
        TryMakeUnitWary(target, Trick::kFireAttack);
    }
    Learn(caster, kFireLesson, hit);
}

// Confusion

bool CanUseConfusion(OfficerId caster) {
    return OfficerHasBattleSkill(caster, Skill::kConfusion) && !ListConfusionTargets(caster).empty();
}

bool UseConfusion(OfficerId caster) {
    return UseOnChosenTarget(caster, ListConfusionTargets(caster), msg::kConfusionTargetPrompt, ConfuseTarget);
}

OfficerList ListConfusionTargets(OfficerId caster) {
    // Units already confused are left out, as the trick would gain nothing.
    return ListAdjacentUnits(caster, Relation::kEnemies, [](OfficerId enemy) { return !IsUnitConfused(enemy); });
}

// Burning ground makes the trick certain, and this is tested before wariness, so even a wary unit
// falls for it there.
int ConfusionChance(OfficerId caster, OfficerId target) {
    if (IsUnitCellBurning(target)) return kPercent;
    if (IsUnitWaryOfSkill(target, Trick::kConfusion)) return 0;
    const int cunning = 2 * (GetOfficerIntelligence(caster) + 25);
    const int steadiness =
        (GetOfficerMorale(target) + GetOfficerTraining(target)) / 5 + 2 * GetOfficerIntelligence(target);
    // Caster intelligence 90 gives 2 * 115 = 230. A target with morale 80, training 70 and
    // intelligence 70 sets 30 + 140 = 170 against it, leaving 60 + 1 = 61 before composure is
    // applied. A stronger target is held at zero, so 1 remains.
    return HalvedByComposure(std::max(cunning - steadiness, 0) + 1, target);
}

void ConfuseTarget(OfficerId caster, OfficerId target) {
    BattleScreen().PlayUnitAnimation(UnitAnimation::kConfusion, caster);
    if (IsSkillTurnedBack(target)) {
        ShowTrickTurnedBack(target, caster);
        // No further roll is made: the caster is confused at once.
        ConfuseUnit(caster);
        TryMakeUnitWary(caster, Trick::kConfusion);
        return;
    }
    const bool works = SeededChance(ConfusionChance(caster, target), caster, target);
    OfficerSays(caster, FormatMessage(works ? msg::kConfusionWorked : msg::kConfusionFailed, caster, target));
    if (works) ConfuseUnit(target);
    Learn(caster, kConfusionLesson, works);
    // Reached after success and failure alike, so a failed attempt can also put the target on
    // guard.
    TryMakeUnitWary(target, Trick::kConfusion);
}

// Infighting

bool CanUseInfighting(OfficerId caster) {
    return OfficerHasBattleSkill(caster, Skill::kInfighting) && !ListInfightingTargets(caster).empty();
}

bool UseInfighting(OfficerId caster) {
    return UseOnChosenTarget(caster, ListInfightingTargets(caster), msg::kInfightingTargetPrompt, TryInfighting);
}

OfficerList ListInfightingTargets(OfficerId caster) {
    // An enemy standing alone has nobody to quarrel with, and StartInfighting would have no
    // neighbour to pick.
    return ListAdjacentUnits(caster, Relation::kEnemies, HasFriendsAround);
}

// A unit without formation is certain to fall for it, wary or not.
int InfightingChance(OfficerId caster, OfficerId target) {
    if (IsUnitWithoutFormation(target)) return kPercent;
    if (IsUnitWaryOfSkill(target, Trick::kInfighting)) return 0;
    const auto command = [](OfficerId unit) { return 2 * GetOfficerIntelligence(unit) + GetOfficerTraining(unit); };
    // With intelligence 90 and training 80 the caster has 260, and (260 + 30) / 3 = 96. A target
    // with 70 and 60 has 200, and 200 / 4 = 50. That leaves 46 + 1 = 47 before composure.
    return HalvedByComposure(std::max((command(caster) + 30) / 3 - command(target) / 4, 0) + 1, target);
}

void TryInfighting(OfficerId caster, OfficerId target) {
    BattleScreen().PlayUnitAnimation(UnitAnimation::kConfusion, caster);
    // The trick can only be turned back on a caster who has a friend beside him. Without one the
    // attempt goes on to the ordinary roll, even against a target who would have turned it.
    if (IsSkillTurnedBack(target) && HasFriendsAround(caster)) {
        ShowTrickTurnedBack(target, caster);
        StartInfighting(caster);
        TryMakeUnitWary(caster, Trick::kInfighting);
        return;
    }
    const bool works = SeededChance(InfightingChance(caster, target), caster, target);
    if (works) StartInfighting(target);
    OfficerSays(caster,
                works ? FormatMessage(msg::kInfightingWorked) : FormatMessage(msg::kInfightingFailed, caster, target));
    Learn(caster, kInfightingLesson, works);
    TryMakeUnitWary(target, Trick::kInfighting);
}

// Ambush

bool CanUseAmbush(OfficerId caster) {
    return HasSkillAndStamina(caster, Skill::kAmbush, kAmbushStamina) && !ListAmbushTargets(caster).empty();
}

bool UseAmbush(OfficerId caster) {
    return UseOnChosenTarget(caster, ListAmbushTargets(caster), msg::kAmbushTargetPrompt, Ambush);
}

// The enemy must stand in forest within reach; the caster's own ground is not tested.
OfficerList ListAmbushTargets(OfficerId caster) {
    return ListUnitsWithin(caster, kAmbushReach, Relation::kEnemies,
                           [](OfficerId enemy) { return IsUnitOnTerrain(enemy, Terrain::kForest); });
}

int AmbushChance(OfficerId caster, OfficerId target) {
    // Either condition makes success certain and outranks wariness.
    if (IsUnitWithoutFormation(target) || IsUnitCellBurning(target)) return kPercent;
    if (IsUnitWaryOfSkill(target, Trick::kAmbush)) return 0;
    const int edge = std::max(GetOfficerIntelligence(caster) + 10 - GetOfficerIntelligence(target), 0);
    // Intelligence 90 against 70 gives an edge of 30. With training 80 that is 2 * 30 * 180 / 150
    // + 1 = 73 before composure. The product is formed before the division, so little is lost to
    // rounding.
    return HalvedByComposure(2 * edge * (GetOfficerTraining(caster) + 100) / 150 + 1, target);
}

// Grows with the root of the caster's fighting soldiers: 10000 of them give 2000 plus 1 to 500. A
// target whose formation belongs to the hills takes half, here 1000 to 1250. The target's own
// numbers play no part.
int AmbushLoss(OfficerId caster, OfficerId target) {
    const int loss = 20 * IntSqrt(GetUnitFightingSoldiers(caster)) + RandomBelow(500) + 1;
    return GetOfficerFormationTerrain(target) == TerrainType::kHills ? loss / 2 : loss;
}

void Ambush(OfficerId caster, OfficerId target) {
    // Settled before anything is shown, but the caster's words and the hit animation are the same
    // for both outcomes; only the target's answer gives it away.
    const bool works = SeededChance(AmbushChance(caster, target), caster, target);
    OfficerSays(caster, FormatMessage(msg::kSpringsAmbush));
    BattleScreen().AnimateUnitHit(target);
    OfficerSays(target, FormatMessage(works ? msg::kCaughtInAmbush : msg::kSeesThroughAmbush));
    if (works) StrikeFromAmbush(caster, target);
    Learn(caster, kAmbushLesson, works);
    ReduceUnitStamina(caster, kAmbushStamina);
    TryMakeUnitWary(target, Trick::kAmbush);
}

// Rockfall

bool CanUseRockfall(OfficerId caster) {
    // The caster must hold a castle cell or a fort and have an enemy next to him.
    return HasSkillAndStamina(caster, Skill::kRockfall, kRockfallStamina) &&
           (IsUnitOnCastleCell(caster) || IsUnitOnTerrain(caster, Terrain::kFort)) &&
           !ListAdjacentUnits(caster, Relation::kEnemies).empty();
}

bool UseRockfall(OfficerId caster) {
    return UseOnChosenTarget(caster, ListAdjacentUnits(caster, Relation::kEnemies), msg::kRockfallTargetPrompt,
                             Rockfall);
}

// A caster with 10000 fighting soldiers and a city defence of 900 takes 9 + 5 = 14 percent, or
// 1400; a target of 3000 adds 200, for 1600 in all. The defence is that of the city being fought
// over, even when the caster stands in a fort.
int RockfallLoss(OfficerId caster, OfficerId target) {
    return PercentOf(GetUnitFightingSoldiers(caster), GetCityDefence(BattleCity()) / 100 + 5) +
           GetUnitFightingSoldiers(target) / 15;
}

void Rockfall(OfficerId caster, OfficerId target) {
    OfficerSays(caster, FormatMessage(msg::kDropsRocks));
    PlayUnitEffect(GroupEffect::kRockfall, target);
    ApplyBattleLoss(caster, target, RockfallLoss(caster, target), Critical::kNever);
    ShowUnitLosses(target);
    // Comes after the loss has been booked and shown. Nothing more is done to the target, so the
    // result is not needed.
    DefeatUnitIfSpent(target, caster);
    AddOfficerExperience(caster, kRockfallExperience);
    ReduceUnitStamina(caster, kRockfallStamina);
}

}  // namespace tessaral
