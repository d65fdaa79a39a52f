/*
 * Judges a ruler's character from officer records and the difficulty level. The strategist test
 * goes by portrait, so it follows the person whatever force he serves. The care percentage and the
 * chance of scheming are computed afresh at each call.
 */
#include "strategy/computer/temperament.h"

#include <algorithm>
#include <array>

#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/rules/territory.h"
#include "core/world/cast.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

constexpr std::array kStrategistPersons{cast::kLiuBei,   cast::kZhugeLiang, cast::kSimaYi, cast::kCaoCao,
                                        cast::kCaoPi,    cast::kSunJian,    cast::kSunCe,  cast::kSunQuan,
                                        cast::kJiangWei, cast::kZhouYu,     cast::kLuXun};

constexpr int kChanceAgainstComputer = 30;
// Multiplied by the level plus one: 33, 66 and 99 per cent at levels 0, 1 and 2.
constexpr int kChanceAgainstPlayerPerLevel = 33;

}  // namespace

bool IsStrategistPerson(OfficerId officer) {
    return std::find(kStrategistPersons.begin(), kStrategistPersons.end(), GetOfficerPortrait(officer)) !=
           kStrategistPersons.end();
}

bool HasStrategistLeadership(ForceId force) {
    return IsStrategistPerson(GetForceRuler(force)) || IsStrategistPerson(GetForceAdvisor(force));
}

// Fortune weighs far more than honour, and the cap is soon reached: fortune 1 and honour 20 give
// (4 + 5 + 4) * 5 = 65.
int RulerCarePercent(ForceId force) {
    const OfficerId ruler = GetForceRuler(force);
    return std::min(kPercent, (4 * GetOfficerFortune(ruler) + GetOfficerHonour(ruler) / 4 + 4) * 5);
}

bool ActsAgainstCityChance(CityId city) {
    return ChancePercent(IsPlayerCity(city) ? kChanceAgainstPlayerPerLevel * (GetDifficulty() + 1)
                                            : kChanceAgainstComputer);
}

}  // namespace tessaral
