// Whom a computer ruler attacks, when, and with which officers.
#pragma once

#include "strategy/computer/situation.h"

namespace tessaral {

constexpr int kHighestAttackThreshold = 2500;

/// The score that a target must reach. All computer rulers share it, so that wars come at a steady pace: it rises with
/// every attack and sinks with every quiet turn. It is not saved with the game.
int ComputerAttackThreshold();
void SetComputerAttackThreshold(int threshold);

/// A new game begins with a few months of peace; the fewer, the higher the level.
bool MayStartWars();
/// Whether he is safe enough, and has officers enough, to expand. kNoCity asks about no target in particular.
bool MayAttackFrom(const StrategicScratch& scratch, CityId target);

/// 0..50000: the odds, weighted by his grudge and his temper. Even odds give 500 and a little more.
int ScoreAttackTarget(ForceId force, CityId target, int opposing, int own_side);

/// True when it has left a battle pending. Notes the target and its source city in any case.
bool ChooseAndLaunchAttack(StrategicScratch& scratch);

}  // namespace tessaral
