/*
 * Draws an omen at random and carries it out on the battlefield. DrawOmen picks the number, and
 * Divine uses it to find the function in a table. An omen function checks its conditions before it
 * speaks or changes anything, and returns false if they fail; Divine then has the caster forecast
 * the weather instead. Stamina and experience are the same either way.
 */
#include "battle/skills/divination.h"

#include <algorithm>
#include <array>

#include "battle/presenter/presenter.h"
#include "battle/rules/abilities.h"
#include "battle/rules/damage.h"
#include "battle/rules/fire.h"
#include "battle/rules/uprising.h"
#include "battle/rules/weather.h"
#include "battle/rules/withdrawal.h"
#include "battle/skills/casting.h"
#include "battle/skills/special_attacks.h"
#include "battle/state/field.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "core/script/format_message.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"
#include "messages/battle/divination.h"
#include "messages/battle/orders.h"
#include "messages/battle/skills.h"

namespace tessaral {
namespace {

constexpr int kDivinationStamina = 50;
constexpr int kDivinationExperience = 300;
constexpr int kEvenChance = 50;
constexpr int kOmenMorale = 15;
constexpr int kGravestAilment = 7;
constexpr int kStrayBoltChance = 30;

/// An ability that an omen can raise, and how far.
struct Gift {
    std::string_view name;
    int (*get)(OfficerId);
    int (*add)(OfficerId, int);
    // An ability at or above this is passed over: intelligence of 88 can still rise to 89, but not
    // beyond.
    int cap;
};

constexpr std::array<Gift, 4> kGifts{{
    {"智力"_big5, GetOfficerBaseIntelligence, AddOfficerIntelligence, 89},
    {"政治力"_big5, GetOfficerBasePolitics, AddOfficerPolitics, 79},
    {"武力"_big5, GetOfficerBaseWar, AddOfficerWar, 99},
    {"魅力"_big5, GetOfficerBaseCharm, AddOfficerCharm, 99},
}};

// The caster is filtered out so that an omen about a comrade cannot fall on himself.
OfficerList ListOthers(OfficerId caster, Relation relation) {
    return ListUnitsOnMap(caster, relation, [caster](OfficerId unit) { return unit != caster; });
}

/// None when there is no such unit.
OfficerId DrawOther(OfficerId caster, Relation relation) {
    const OfficerList units = ListOthers(caster, relation);
    return units.empty() ? kNoOfficer : RandomEntry(units);
}

// The subject stays empty for omens that concern nobody in particular; the texts take two
// arguments all the same.
void Foretell(OfficerId caster, Message<2> words, OfficerId subject = kNoOfficer) {
    OfficerSays(caster, FormatMessage(words, caster, subject));
}

// The omens. Each is false when it cannot apply.

bool OnlyTheWeather(OfficerId /*caster*/) { return false; }

bool CallEnemyHome(OfficerId caster) {
    // Rulers are not called away, nor are officers whose own city is the battlefield, since they
    // have no other home to go to.
    const OfficerList strangers = ListUnitsOnMap(caster, Relation::kEnemies, [](OfficerId enemy) {
        return !IsOfficerRuler(enemy) && GetOfficerCity(enemy) != BattleCity();
    });
    // With two to choose from, at least one enemy is still on the field afterwards.
    if (strangers.size() < 2) return false;
    const OfficerId enemy = RandomEntry(strangers);
    Foretell(caster, msg::kOmenCalledHome, enemy);
    // Both units are marked while the enemy is still on the field; the next steps take him off it.
    MarkUnitActed(caster);
    MarkUnitActed(enemy);
    ShowBattleMessage(FormatMessage(msg::kEnemyCalledHome, enemy));
    LeaveFieldToCity(enemy, GetOfficerCity(enemy));
    return true;
}

bool SwingMorale(OfficerId caster) {
    const bool good = ChancePercent(kEvenChance);
    Foretell(caster, good ? msg::kOmenGoodCheer : msg::kOmenGloom);
    // Affects the caster's own side but not his ally, and the caster is not filtered out.
    for (const OfficerId unit : ListUnitsOnMap(caster, Relation::kOwnSide)) {
        (good ? AddOfficerMorale : SubOfficerMorale)(unit, kOmenMorale);
    }
    ShowBattleMessage(
        FormatMessage(msg::kArmyMoraleChanged, GetOfficerRuler(caster), good ? "上升"_big5 : "下降"_big5));
    return true;
}

bool SwingFortune(OfficerId caster) {
    const OfficerId comrade = DrawOther(caster, Relation::kOwnSide);
    if (IsNoOfficer(comrade)) return false;
    const bool good = ChancePercent(kEvenChance);
    Foretell(caster, good ? msg::kOmenLuckyStar : msg::kOmenDimStar, comrade);
    // The clamp keeps the lifespan within its bounds. A dim star over an officer already at 0
    // changes nothing, yet still counts as the omen.
    SetOfficerLifespan(comrade, std::clamp(GetOfficerLifespan(comrade) + (good ? 1 : -1), 0, kMaxLifespan));
    return true;
}

bool RainFire(OfficerId caster) {
    const OfficerList enemies = ListUnitsOnMap(caster, Relation::kEnemies);
    // A player's caster can draw this omen in the rain and then ends up with the forecast;
    // DrawOmen spares the computer that.
    if (IsRaining() || enemies.empty()) return false;
    Foretell(caster, msg::kOmenHeavenlyFire, GetOfficerRuler(enemies.front()));
    // Every enemy on the map is struck, without a chance roll.
    for (const OfficerId enemy : enemies) {
        SetCellFireAndRedraw(GetUnitPosition(enemy), true);
        BurnUnitSoldiers(enemy);
    }
    return true;
}

bool RaiseFlood(OfficerId caster) {
    const OfficerList afloat = ListUnitsOnMap(caster, Relation::kEnemies,
                                              [](OfficerId enemy) { return IsUnitOnTerrain(enemy, Terrain::kWater); });
    if (afloat.empty()) return false;
    Foretell(caster, msg::kOmenFlood);
    BattleScreen().PlayGroupEffect(GroupEffect::kWater, afloat);
    // Each unit afloat draws its own loss of 100 to 1,499 soldiers.
    for (const OfficerId enemy : afloat) TakeSoldierLoss(enemy, RandomBelow(1400) + 100);
    BattleScreen().ShowTroopsPopups(afloat);
    RedrawTroopCounts();
    ShowBattleMessage(FormatMessage(msg::kFloodStruck));
    return true;
}

bool SendSickness(OfficerId caster) {
    const OfficerId enemy = DrawOther(caster, Relation::kEnemies);
    if (IsNoOfficer(enemy)) return false;
    Foretell(caster, msg::kOmenSickness, enemy);
    SetOfficerAilment(enemy, kGravestAilment);
    SetUnitStamina(enemy, 0);
    ShowBattleMessage(FormatMessage(msg::kEnemyFellSick, enemy));
    return true;
}

bool GrantInsight(OfficerId caster) {
    const OfficerId comrade = DrawOther(caster, Relation::kOwnSide);
    if (IsNoOfficer(comrade)) return false;
    // The search starts at a random gift and goes round the table once. Starting at 2 it tries
    // war, charm, intelligence and politics, and raises the first one below its cap by a single
    // point. If all four are capped, no other comrade is drawn and the omen fails.
    const std::size_t first = RandomBelow(static_cast<int>(kGifts.size()));
    for (std::size_t i = 0; i < kGifts.size(); ++i) {
        const Gift& gift = kGifts[(first + i) % kGifts.size()];
        if (gift.get(comrade) >= gift.cap) continue;
        gift.add(comrade, 1);
        Foretell(caster, msg::kOmenInsight, comrade);
        ShowBattleMessage(FormatMessage(msg::kAbilityRoseByOmen, comrade, gift.name));
        return true;
    }
    return false;
}

bool RenewTheWeariest(OfficerId caster) {
    OfficerList weary = ListOthers(caster, Relation::kOwnSide);
    std::erase_if(weary, [](OfficerId unit) { return HasStamina(unit, kMaxStamina); });
    // A single weary comrade is not enough: the omen needs two to choose the wearier from. Of
    // equals, the first in the list is taken.
    if (weary.size() < 2) return false;
    const OfficerId comrade = *std::min_element(
        weary.begin(), weary.end(), [](OfficerId a, OfficerId b) { return GetUnitStamina(a) < GetUnitStamina(b); });
    Foretell(caster, msg::kOmenRenewal);
    SetUnitStamina(comrade, kMaxStamina);
    ShowBattleMessage(FormatMessage(msg::kStaminaRenewed, comrade));
    // The ailment goes along with the weariness, but is only mentioned if there was one.
    if (GetOfficerAilment(comrade) != 0) {
        SetOfficerAilment(comrade, 0);
        ShowBattleMessage(FormatMessage(msg::kAilmentLifted, comrade));
    }
    return true;
}

bool HurlThunderbolt(OfficerId caster) {
    if (ListUnitsOnMap(caster, Relation::kEnemies).empty()) return false;
    // Three times in ten the bolt looks for a friend other than the caster. If there is none it
    // turns to an enemy, and the check above ensures that one exists, so there is always a victim.
    OfficerId victim = ChancePercent(kStrayBoltChance) ? DrawOther(caster, Relation::kFriends) : kNoOfficer;
    if (IsNoOfficer(victim)) victim = DrawOther(caster, Relation::kEnemies);
    Foretell(caster, msg::kOmenThunder, victim);
    BattleScreen().DarkenBattleColours();
    BattleScreen().WaitStepsOrInput(2);
    BattleScreen().FlashUnitCellThrice(victim);
    LightningStrike(caster, victim);
    BattleScreen().WaitStepsOrInput(1);
    BattleScreen().ApplyBattleColours();
    ShowBattleMessage(FormatMessage(msg::kUnitThrownIntoConfusion, victim));
    return true;
}

bool BurnCastles(OfficerId caster) {
    if (IsRaining() || GetCastles().empty()) return false;
    Foretell(caster, msg::kOmenCastlesBurn);
    // All castles are set alight before any unit is hurt. The second loop does not ask whose unit
    // stands in a castle, so the caster's own camp can suffer too.
    for (const BattleCastle& castle : GetCastles()) SetCellFireAndRedraw(castle.cell, true);
    ShowBattleMessage(FormatMessage(msg::kCastleCaughtFire));
    for (const BattleCastle& castle : GetCastles()) {
        if (IsCellOccupied(castle.cell)) DamageUnitBySiege(GetUnitAtCell(castle.cell));
    }
    return true;
}

/// In the order of `Omen`.
constexpr std::array<bool (*)(OfficerId), kOmenCount> kOmens{
    OnlyTheWeather, CallEnemyHome, SwingMorale,      SwingFortune,    RainFire,   RaiseFlood,
    SendSickness,   GrantInsight,  RenewTheWeariest, HurlThunderbolt, BurnCastles};

}  // namespace

// The computer draws again when rain would spoil a fire omen, while a player keeps what he drew.
// The loop ends because the other omens do not depend on dry weather.
Omen DrawOmen(OfficerId caster) {
    for (;;) {
        const auto omen = static_cast<Omen>(RandomBelow(kOmenCount));
        const bool needs_dry = omen == Omen::kFireFromHeaven || omen == Omen::kCastlesBurn;
        if (IsPlayerUnit(caster) || !needs_dry || !IsRaining()) return omen;
    }
}

bool CanUseDivination(OfficerId caster) { return HasSkillAndStamina(caster, Skill::kDivination, kDivinationStamina); }

bool UseDivination(OfficerId caster) {
    // The omen is drawn only after a yes. The lambda captures nothing, as a plain function pointer
    // is expected, so the caster reaches it as its argument.
    return UseAfterQuestion(caster, msg::kDivinationQuestion, [](OfficerId seer) { Divine(seer, DrawOmen(seer)); });
}

void Divine(OfficerId caster, Omen omen) {
    OfficerSays(caster, FormatMessage(msg::kCastsLots));
    BattleScreen().PlayUnitAnimation(UnitAnimation::kDivination, caster);
    // Paid before the omen takes effect. The omen that renews stamina leaves the caster out, so it
    // cannot refund the cost.
    ReduceUnitStamina(caster, kDivinationStamina);
    if (!kOmens[ToNumber(omen)](caster)) ForecastWeather(caster);
    AddOfficerExperience(caster, kDivinationExperience);
}

// Serves both as the fallback for an omen that cannot apply and as the whole result of
// OnlyTheWeather, which returns false for that purpose.
void ForecastWeather(OfficerId caster) {
    const Forecast forecast = FixTomorrowsWeather();
    OfficerSays(caster, FormatMessage(msg::kOmenForecast, caster, GetWeatherName(forecast.weather),
                                      GetWindName(forecast.wind)));
}

}  // namespace tessaral
