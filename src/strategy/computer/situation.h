// How a computer ruler sees the map at the start of his turn: the strength of every city and force, the threats to his
// cities, his chances against his neighbours', and the stocks that he will not touch.
#pragma once

#include <array>

#include "core/records/ids.h"

namespace tessaral {

struct CityScores {
    int strength = 0;       ///< Of those who serve there.
    int own_side = 0;       ///< An own city: the help that it can count on. A target: the attack that he can bring.
    int opposing = 0;       ///< An own city: the strongest threat. A target: its defence.
    int balance = 0;        ///< Only for own cities; negative when it is in danger.
    int free_capacity = 0;  ///< Room under its officers: own cities under threat, or seen to this turn.
};

/// The scores, and what has been decided so far this turn. Every step of the turn works on it.
struct StrategicScratch {
    ForceId force;

    std::array<CityScores, kCityCount> cities{};
    std::array<int, kForceCount> force_strengths{};
    int total_balance = 0;
    int gold_reserve = 0;
    int provisions_reserve = 0;

    CityId target;  ///< The most promising one, whether or not it is attacked.
    CityId source;  ///< The own city beside it, where officers gather.
    bool attack_postponed = false;
    bool provisions_shortage = false;
    bool move_made = false;  ///< Only one empty city is settled in a turn.
    int diplomats_assigned = 0;

    CityScores& Of(CityId city) { return cities[city.index()]; }
    const CityScores& Of(CityId city) const { return cities[city.index()]; }
    int StrengthOf(ForceId other) const { return force_strengths[other.index()]; }

    bool HasCommandsLeft() const;
    /// What the force has beyond its reserves; negative when it has less.
    int SpareGold() const;
    int SpareProvisions() const;
};

StrategicScratch EvaluateStrategicSituation(ForceId force);

/// The higher the level, the more a player's strength counts: as a threat, and as a reason to strike first.
int WeighForPlayer(int strength);

int GoldReserve(ForceId force);
int ProvisionsReserve(ForceId force);

}  // namespace tessaral
