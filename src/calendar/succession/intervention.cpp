#include "calendar/succession/intervention.h"

#include "calendar/presenter/narration.h"
#include "calendar/reputation.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/territory.h"
#include "framework/base/random.h"
#include "messages/calendar/succession.h"
#include "strategy/rules/surrender.h"

namespace tessaral {
namespace {

constexpr int kLeastPrestigeToSeekHelp = 400;
constexpr int kLeastPrestigeOfProtector = 600;
constexpr int kMostHostilityToProtector = 30;
constexpr int kMostDistanceToProtector = 25;

/// The two officers who bring the plea, and the rulers whom it concerns.
struct Embassy {
    OfficerId ruler;
    OfficerId dead;
    OfficerId first;
    OfficerId second;
};

struct Audience {
    explicit Audience(const Embassy& embassy)
        : ruler(embassy.ruler, SpeechPlace::kTopOfThree),
          first(embassy.first, SpeechPlace::kMiddleOfThree),
          second(embassy.second, SpeechPlace::kBottomOfThree) {}

    Speaker ruler;
    Speaker first;
    Speaker second;
};

void ConferInMourning(const Embassy& embassy) {
    Speaker first(embassy.first, SpeechPlace::kMiddleOfThree);
    Speaker second(embassy.second, SpeechPlace::kBottomOfThree);
    first.SayAndYield(msg::kMournerLaments, embassy.first, embassy.second);
    second.SayAndYield(msg::kMournerNamesProtector, embassy.ruler);
    first.SayAndYield(msg::kMournerWonders, embassy.ruler);
    second.SayAndYield(msg::kMournerReasons);
    first.SayAndYield(msg::kMournerHesitates, embassy.first);
    second.Say(msg::kMournerReassures, embassy.second, embassy.first);
    second.SayAndYield(msg::kMournerPraisesProtector, embassy.ruler);
    first.SayAndYield(msg::kMournerResolves, embassy.first, embassy.ruler);
    second.Say(msg::kMournerComesAlong, embassy.second);
}

bool MakeFirstPlea(const Embassy& embassy, Audience& audience) {
    audience.ruler.SayAndYield(msg::kProtectorCondoles);
    audience.first.SayAndYield(msg::kFirstPlea, embassy.first);
    audience.second.SayBriefly(msg::kFirstPleaSeconded, embassy.ruler);
    return Ask(msg::kAskFirstPlea);
}

bool MakeSecondPlea(const Embassy& embassy, Audience& audience) {
    audience.first.SayBriefly(msg::kSecondPlea, embassy.first, embassy.ruler);
    return Ask(msg::kAskSecondPlea, embassy.ruler);
}

bool MakeLastPlea(const Embassy& embassy, Audience& audience) {
    audience.first.SayAndYield(msg::kLastPlea);
    audience.ruler.SayAndYield(msg::kProtectorFearsTalk);
    audience.first.SayAndYield(msg::kLastPleaPressed);
    audience.ruler.SayAndYield(msg::kProtectorWavers);
    audience.second.SayBriefly(msg::kLastPleaSeconded, embassy.second);
    return Ask(msg::kAskLastPlea, embassy.ruler);
}

struct Plea {
    bool (*make)(const Embassy&, Audience&);
    Message<> refusal;
    int chance_of_another;
    std::optional<Message<2>> second_thanks;
    /// Grasping at once shames a ruler; declining first does him honour.
    int reputation;
};

constexpr Plea kPleas[] = {
    {MakeFirstPlea, msg::kFirstPleaRefused, 80, msg::kFirstPleaThanks, -20},
    {MakeSecondPlea, msg::kSecondPleaRefused, 70, std::nullopt, 10},
    {MakeLastPlea, msg::kLastPleaRefused, 0, msg::kLastPleaThanks, 20},
};
constexpr const Plea& kPleaThatComputerGrants = kPleas[2];

/// The plea that the player granted; null when he granted none.
const Plea* HearPleas(const Embassy& embassy) {
    ConferInMourning(embassy);
    Tell(msg::kMournersArrive, embassy.ruler, embassy.first, embassy.second);

    Audience audience(embassy);
    for (const Plea& plea : kPleas) {
        const bool granted = plea.make(embassy, audience);
        audience.first.Yield();
        audience.second.Yield();
        if (granted) {
            audience.ruler.SayAndYield(msg::kProtectorConsents);
            audience.first.SayAndYield(msg::kMournerThanks);
            if (plea.second_thanks) audience.second.Say(*plea.second_thanks, embassy.second, embassy.ruler);
            return &plea;
        }
        audience.ruler.SayAndYield(plea.refusal);
        if (!ChancePercent(plea.chance_of_another)) break;
    }
    audience.first.SayAndYield(msg::kMournerGivesUp, embassy.first);
    audience.second.Say(msg::kMournerGoesHome, embassy.second, embassy.first);
    return nullptr;
}

void AbsorbLeaderlessForce(ForceId protector, ForceId leaderless, const Plea& plea) {
    const OfficerId dead = GetForceRuler(leaderless);
    TransferAllItems(dead, GetForceRuler(protector));
    // Or he would be taken over with his officers.
    SetOfficerStatus(dead, OfficerStatus::kDead);
    AbsorbForce(protector, leaderless);
    SetOfficerStatus(dead, OfficerStatus::kRuler);

    AdjustReputation(protector, plea.reputation);
}

bool RunPlayerIntervention(ForceId protector, ForceId leaderless) {
    OfficerList vassals = CollectForceOfficers(OfficerFilter::kVassals, leaderless);
    SortOfficersByAttribute(vassals, OfficerAttribute::kLoyalty);
    const Embassy embassy{GetForceRuler(protector), GetForceRuler(leaderless), vassals[0], vassals[1]};

    const Plea* granted = HearPleas(embassy);
    if (granted == nullptr) return false;
    AbsorbLeaderlessForce(protector, leaderless, *granted);
    Proclaim(std::nullopt, msg::kLeaderlessForceJoined, embassy.dead);
    return true;
}

int ScoreInterveningForce(ForceId force, ForceId leaderless) {
    const int prestige = GetForcePrestige(force);
    if (force == leaderless || prestige < kLeastPrestigeOfProtector) return 0;
    if (GetForceHostility(leaderless, force) > kMostHostilityToProtector) return 0;
    if (GetCompatibilityDistance(GetForceRuler(leaderless), GetForceRuler(force)) > kMostDistanceToProtector) return 0;
    if (ListForceCityChain(force).size() <= ListForceCityChain(leaderless).size()) return 0;
    return prestige * 10 + RandomBelow(10);
}

}  // namespace

ForceId FindInterveningForce(ForceId leaderless, OfficerId heir) {
    if (AreOfficersSameClan(heir, GetForceRuler(leaderless))) return kNoForce;
    if (GetForcePrestige(leaderless) < kLeastPrestigeToSeekHelp) return kNoForce;
    if (CollectForceOfficers(OfficerFilter::kVassals, leaderless).size() < 2) return kNoForce;
    return PickHighest(CollectAllForces(), [&](ForceId force) { return ScoreInterveningForce(force, leaderless); });
}

bool RunSuccessionIntervention(ForceId protector, ForceId leaderless) {
    if (IsPlayerForce(protector)) return RunPlayerIntervention(protector, leaderless);
    const OfficerId dead = GetForceRuler(leaderless);
    AbsorbLeaderlessForce(protector, leaderless, kPleaThatComputerGrants);
    Tell(msg::kLeaderlessForceAbsorbed, dead, GetForceRuler(protector));
    return true;
}

}  // namespace tessaral
