// The animated scenes by name, with the actors and the events that commands rely on. The scene compiler checks every
// scene against what is promised here.
#pragma once

namespace tessaral {

/// The numbers are the entries of CANMD.JX. A scene has no events unless its comment says so.
enum class Scene {
    kVolunteers = 1,  ///< The actors from `kFewestVolunteerActors` on may be hidden.
    kConscription = 3,
    kPlunder = 5,

    // Actor 0 is the searcher, actor 1 the one whom he finds.
    kSearchInVain = 6,
    kSearchJoinedAtHut = 7,
    kSearchFoundAtHut = 8,
    kSearchFoundOnRoad = 9,
    kSearchJoinedOnRoad = 10,

    // Actor 0 is the one who is asked, actor 1 the recruiter. An event comes before each line but the first.
    kRecruitAccepted = 12,      ///< One event.
    kRecruiterStandsFirm = 13,  ///< Three events: he is asked to change sides himself, and will not.
    kRecruiterWonOver = 15,     ///< Three events.
    kRecruitRefused = 18,       ///< One event.
    kRecruitAcceptedGift = 19,  ///< One event.

    // Actor 0 is the target, actor 1 the plotter.
    kDefectorWon = 20,
    kDefectorRefuses = 21,
    kDefectorDrawsSword = 37,
    kGovernorIncited = 22,
    kGovernorLoyal = 23,

    // Actor 0 is the plotter.
    kRiotIncited = 24,
    kRiotFails = 25,
    kSabotageDone = 26,
    kSabotageFoiled = 27,
    kRumoursSpread = 28,
    kRumoursFail = 29,

    kBanquet = 31,  ///< Three events, one for each speaker that there may be.

    // Actor 0 is the agent.
    kAgentRefusedAtGate = 32,
    kAgentRefusedInCamp = 33,
    kAgentPlantedAtGate = 34,
    kAgentPlantedInCamp = 35,

    kInspectMarket = 38,
    kInspectVillage = 39,

    kCouncil = 41,   ///< Actor s is the member in slot s; see `CouncilTurn`.
    kAudience = 50,  ///< Actor `kAudienceAdviserActor` may be hidden; see `SceneEvent`.
};

/// What a scene reports when it stops for its caller.
enum class SceneEvent {
    // The council. Each member's turn is `CouncilTurn(slot)` followed by these two.
    kMemberSpeaks = 0,
    kMemberHasSpoken = 1,

    // The audience opens with these two.
    kRulerGreets = 1,
    kEnvoyProposes = 11,
    // Each outcome is a run of its own, reached by `ResetActors` with its first event.
    kCounselBegins = 4,
    kAdviserSpeaks = 13,
    kCounselEnds = 14,
    kAgreementBegins = 5,
    kRulerAgrees = 6,
    kEnvoyThanks = 20,
    kRefusalBegins = 9,
    kRulerRefuses = 10,
    kEnvoyRegrets = 22,
    kEscapeBegins = 7,
    kRulerThreatens = 8,
    kEnvoyEscapes = 21,
    kExecutionBegins = 25,
    kRulerCondemns = 26,
    kEnvoyLastWords = 27,
    kAmbushBegins = 30,
    kWarriorStrikes = 31,
};

inline constexpr int kCouncilSlots = 8;
constexpr SceneEvent CouncilTurn(int slot) {
    constexpr int kFirstTurn = 10;
    return static_cast<SceneEvent>(kFirstTurn + slot);
}

inline constexpr int kFewestVolunteerActors = 5;
inline constexpr int kMostVolunteerActors = 10;
inline constexpr int kAudienceAdviserActor = 1;

/// An actor's costume. The scenes use eight more for themselves.
enum class ActorLook { kHidden = -1, kWarrior = 0, kOfficial = 1 };

}  // namespace tessaral
