// The five covert actions against another force. Each has a test, which gives the same answer all month, and an effect,
// which applies it and costs the plotter's vigour and his force's command.
#pragma once

#include "core/records/ids.h"
#include "strategy/rules/tasks.h"

namespace tessaral {

inline constexpr int kPlotVigour = 40;

OfficerList ListPlotters(ForceId force, TiredOfficers tired = TiredOfficers::kLeftOut);

enum class PlotResult {
    kFailed,
    kLeftMark,  ///< It failed, but an officer's loyalty was shaken, or the people closed ranks.
    kSucceeded,
};

/// The target pledges to change sides when he is called on in battle.
bool SecretDefectorTest(OfficerId plotter, OfficerId target);
PlotResult WinSecretDefector(OfficerId plotter, OfficerId target);

/// The governor becomes discontent, and may declare his independence.
bool InciteGovernorTest(OfficerId plotter, CityId city);
PlotResult InciteGovernor(OfficerId plotter, CityId city);

bool InciteRiotTest(OfficerId plotter, CityId city);
PlotResult InciteRiot(OfficerId plotter, CityId city);

enum class SabotageResult { kFoiled, kDamaged, kWrecked };
SabotageResult SabotageDefenceTest(OfficerId plotter, CityId city);
SabotageResult SabotageDefence(OfficerId plotter, CityId city);

/// Whose faith the rumours have hurt; the name is the owner's reputation.
enum class RumourEffect { kNone, kPeople, kOfficer, kPeopleAndOfficer, kPeopleAndName, kAll };

struct RumourResult {
    RumourEffect effect = RumourEffect::kNone;
    /// The city's least loyal officer, whether or not he was affected; there may be none.
    OfficerId officer;
};

/// 0 (nobody listens) to 3.
int SpreadRumoursDegree(OfficerId plotter, CityId city);
RumourResult SpreadRumours(OfficerId plotter, CityId city);

}  // namespace tessaral
