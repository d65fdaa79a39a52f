// The two fighters of a running duel, and how it stands.
#pragma once

#include <optional>

#include "battle/art/duel_poses.h"
#include "core/records/ids.h"

namespace tessaral {

/// The length of a full vigour bar, which stands for a stamina of 100.
inline constexpr int kFullDuelVigour = 272;
/// Fighters stand between 0 and this.
inline constexpr int kLastArenaX = 336;

/// A tournament match knows no ambush, flight or relief, and costs no stamina.
enum class DuelMode { kBattle, kTournament };

/// A famous sword wins the first exchange; the peerless ones also bring special blows twice as often.
enum class WeaponClass { kPlain, kFamous, kPeerless };

enum class SpecialBlow { kNone, kMighty, kThunder, kDesperate };

struct DuelFighter {
    OfficerId officer = kNoOfficer;
    int war = 0;
    /// His war, with the bonus of a born duellist.
    int power = 0;
    /// What is left of his power once the part that both have is taken off.
    int strength = 0;
    int guard = 0;
    int vigour = kFullDuelVigour;
    /// Coming exchanges that he wins without a roll.
    int sure_wins = 0;
    /// Grows as he is hit or surprised, until he strikes a desperate blow.
    int shaken = 0;
    WeaponClass weapon = WeaponClass::kPlain;

    bool left = false;
    int x = 0;
    DuelPose pose = DuelPose::kRest;
    /// Rides toward his own end of the arena, seen in a mirror.
    bool leaving = false;
};

struct DuelState {
    DuelMode mode = DuelMode::kBattle;
    /// The challenger.
    DuelFighter first;
    /// The one who accepted, or his relief.
    DuelFighter second;
    /// A relieved officer on his way out.
    std::optional<DuelFighter> relieved;
    bool relief_sought = false;
    int bout = 0;
    SpecialBlow special = SpecialBlow::kNone;
    OfficerId special_user = kNoOfficer;

    DuelFighter& OpponentOf(const DuelFighter& fighter) { return &fighter == &first ? second : first; }
    bool HasSureWins() const { return first.sure_wins > 0 || second.sure_wins > 0; }
};

enum class DuelPhase { kApproach, kBouts, kDraw, kDecision, kOpeningWin, kFlight, kOver };

/// What comes next, and whom it is about: the winner, or in a flight the one who flees.
struct DuelTurn {
    DuelPhase phase = DuelPhase::kApproach;
    DuelFighter* fighter = nullptr;
};

}  // namespace tessaral
