// The eight places of the tournament's knock-out, and who enters them.
#pragma once

#include <array>

#include "core/records/ids.h"

namespace tessaral {

inline constexpr int kTournamentForces = 4;
inline constexpr int kFightersPerForce = 2;
inline constexpr int kTournamentStages = 3;

using TournamentTeam = std::array<OfficerId, kFightersPerForce>;
using TournamentEntrants = std::array<TournamentTeam, kTournamentForces>;

struct BracketSlot {
    OfficerId fighter = kNoOfficer;
    int wins = 0;
    bool beaten = false;
};

/// From the top down.
using Bracket = std::array<BracketSlot, kTournamentForces * kFightersPerForce>;

bool IsTournamentFighter(OfficerId officer);

/// Four of the forces that have two such fighters; none when there are not so many.
ForceList PickTournamentForces();

/// The best warriors, and among equals those who have a name to make.
TournamentTeam PickComputerFighters(ForceId force);

/// Each force has one fighter in either half, so its two can meet only in the final.
Bracket SeedBracket(const TournamentEntrants& entrants);

/// Decides a match that nobody watches; gives the winner.
OfficerId RunQuickDuel(OfficerId a, OfficerId b);

}  // namespace tessaral
