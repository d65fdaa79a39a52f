/*
 * Changes the weather by prayer or command, and puts out fires near the caster. The two weather
 * skills share their opening, which pays the stamina, and their ending, which stores the new
 * weather and applies it to the map; between them lies a roll that can fail. Extinguishing has no
 * roll, costs no stamina and leaves the weather alone. The Use functions ask the player first and
 * the effect functions do the work.
 */
#include "battle/skills/weather_skills.h"

#include <vector>

#include "battle/presenter/presenter.h"
#include "battle/rules/abilities.h"
#include "battle/rules/fire.h"
#include "battle/skills/casting.h"
#include "battle/state/field.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "core/script/format_message.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"
#include "messages/battle/skills.h"

namespace tessaral {
namespace {

constexpr int kPrayerStamina = 20;
constexpr int kPrayerExperience = 150;
constexpr int kFailedPrayerExperience = 25;
constexpr int kChangeWeatherStamina = 30;
constexpr int kChangeWeatherChance = 90;
constexpr int kChangeWeatherExperience = 200;
constexpr int kFailedChangeExperience = 50;
constexpr int kExtinguishExperience = 150;

// The stamina goes before either skill makes its roll, so a failure costs as much as a success.
void CallOnHeaven(OfficerId caster, Message<> words, int stamina, UnitAnimation animation) {
    OfficerSays(caster, FormatMessage(words));
    ReduceUnitStamina(caster, stamina);
    BattleScreen().PlayUnitAnimation(animation, caster);
    BattleScreen().FlashBattleColours();
}

void BringWeather(Weather weather) {
    // Must come first: the calls below are not told the weather and depend on the stored value.
    SetWeather(weather);
    BattleScreen().DrawWeatherIcon();
    BattleScreen().RedrawBattleMap();
    PutOutFiresByRain();
}

/// Four prayers in ten go unheard, four bring rain and two a downpour.
std::optional<Weather> RollPrayer() {
    const int roll = RandomBelow(10);
    if (roll < 4) return std::nullopt;
    return roll < 8 ? Weather::kRain : Weather::kHeavyRain;
}

// Returns a fresh list of burning cells, which serves both as the test for offering the skill and
// as the work list for carrying it out.
std::vector<Cell> ListFiresAround(OfficerId caster) {
    std::vector<Cell> fires;
    // Only the leading part of the offset table is used, so the order of that table decides which
    // cells are reached.
    for (const CellOffset offset : std::span(kNeighbourOffsets).first(kBlockOfNine)) {
        const Cell cell = GetUnitPosition(caster) + offset;
        if (IsCellBurning(cell)) fires.push_back(cell);
    }
    return fires;
}

}  // namespace

bool CanUsePrayForRain(OfficerId caster) {
    // Not offered while it already rains, so a prayer cannot turn rain into a downpour.
    return HasSkillAndStamina(caster, Skill::kPrayForRain, kPrayerStamina) && !IsRaining();
}

bool UsePrayForRain(OfficerId caster) { return UseAfterQuestion(caster, msg::kPrayForRainQuestion, PrayForRain); }

void PrayForRain(OfficerId caster) {
    CallOnHeaven(caster, msg::kPraysForRain, kPrayerStamina, UnitAnimation::kPrayForRain);
    const std::optional<Weather> rain = RollPrayer();
    if (rain) {
        ShowBattleMessage("成功了。"_big5);
        OfficerSays(caster, FormatMessage(rain == Weather::kRain ? msg::kRainCame : msg::kHeavyRainCame));
        BringWeather(*rain);
    } else {
        ReportSkillFailed();
        OfficerSays(caster, FormatMessage(msg::kNoRainCame));
    }
    // An empty result stands for a prayer unheard and earns 25 instead of 150.
    AddOfficerExperience(caster, rain ? kPrayerExperience : kFailedPrayerExperience);
}

bool CanUseChangeWeather(OfficerId caster) {
    // The present weather is not looked at, so the player may even choose the weather he already
    // has.
    return HasSkillAndStamina(caster, Skill::kChangeWeather, kChangeWeatherStamina);
}

bool UseChangeWeather(OfficerId caster) {
    std::vector<std::string_view> names;
    // The names must follow the numeric order of the weather values from zero, because the chosen
    // index is cast straight back to a weather.
    for (int weather = 0; weather < kWeatherCount; ++weather)
        names.push_back(GetWeatherName(static_cast<Weather>(weather)));
    const std::optional<int> choice = BattleOrders().PickFromListMenu(names);
    if (choice) ApplyWeatherChange(caster, static_cast<Weather>(*choice));
    // False after a cancelled menu, when no stamina has been spent yet.
    return choice.has_value();
}

void ApplyWeatherChange(OfficerId caster, Weather weather) {
    CallOnHeaven(caster, msg::kCommandsTheSky, kChangeWeatherStamina, UnitAnimation::kChangeWeather);
    // A fixed chance: neither the caster's intelligence nor the weather he asks for changes it.
    const bool works = ChancePercent(kChangeWeatherChance);
    OfficerSays(caster, FormatMessage(works ? msg::kSkyObeys : msg::kSkyDisobeys));
    if (works) BringWeather(weather);
    AddOfficerExperience(caster, works ? kChangeWeatherExperience : kFailedChangeExperience);
}

bool CanUseExtinguish(OfficerId caster) {
    return OfficerHasBattleSkill(caster, Skill::kExtinguish) && !ListFiresAround(caster).empty();
}

bool UseExtinguish(OfficerId caster) { return UseAfterQuestion(caster, msg::kExtinguishQuestion, ExtinguishFires); }

void ExtinguishFires(OfficerId caster) {
    OfficerSays(caster, FormatMessage(msg::kExtinguishes));
    BattleScreen().PlaySoundEffect(SoundEffect::kExtinguish);
    // The list is complete before the first fire goes out, so clearing cells does not disturb the
    // loop.
    for (const Cell cell : ListFiresAround(caster)) SetCellFireAndRedraw(cell, false);
    // Gives the sound time to be heard before it is stopped.
    BattleScreen().WaitMessageSpeed(1);
    BattleScreen().StopSoundEffect();
    AddOfficerExperience(caster, kExtinguishExperience);
}

}  // namespace tessaral
