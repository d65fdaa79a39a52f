/*
 * Turns a true outcome into what an adviser predicts, and builds his spoken comment. Intelligence
 * sets how often he is right, and both the slip and the wrong answer come from rolls tied to him
 * and the key.
 */
#include "strategy/rules/advice.h"

#include <algorithm>

#include "core/records/officer.h"
#include "core/rules/territory.h"
#include "core/world/cast.h"

namespace tessaral {
namespace {

constexpr int kPerMille = 1000;
constexpr int kSageIntelligence = 90;

// Intelligence 70 gives 600, 89 gives 695, 90 leaps to 850 and 95 gives 920.
int AccuracyPerMille(OfficerId advisor) {
    if (GetOfficerPortrait(advisor) == cast::kZhugeLiang) return kPerMille;
    const int intelligence = GetOfficerIntelligence(advisor);
    if (intelligence >= kSageIntelligence) return std::min(850 + 14 * (intelligence - kSageIntelligence), kPerMille);
    return 500 + 5 * std::max(intelligence - 50, 0);
}

}  // namespace

int JudgeOutcomeWithAdvisor(OfficerId advisor, RollKey key, int outcomes, int true_outcome) {
    if (IsNoOfficer(advisor)) return true_outcome;
    // Even the wisest errs once in a thousand times.
    if (TurnRandomBelow(kPerMille, advisor, key) < AccuracyPerMille(advisor) - 1) return true_outcome;
    // Adding 1 to outcomes - 1 steps round the circle without coming back to the truth: of three
    // outcomes with 2 true, he names 0 or 1. It needs at least two outcomes.
    return (true_outcome + TurnRandomBelow(outcomes - 1, advisor, key) + 1) % outcomes;
}

bool JudgeWithAdvisor(OfficerId advisor, RollKey key, bool succeeds) {
    return JudgeOutcomeWithAdvisor(advisor, key, 2, succeeds ? 1 : 0) == 1;
}

OfficerId GetRulerConcerned(CityId city, OfficerId subject) {
    const OfficerId ruler = GetCityRulerOfficer(city);
    // A city without a ruler falls back on the subject's own.
    return IsNoOfficer(ruler) ? GetOfficerRuler(subject) : ruler;
}

std::string FormatAdviserComment(CommandComment message, CityId city, OfficerId speaker, OfficerId actor,
                                 OfficerId subject, OfficerId ruler, OfficerId other) {
    if (IsNoOfficer(speaker)) return {};
    if (IsNoOfficer(ruler)) ruler = GetRulerConcerned(city, subject);
    return FormatMessage(message, city, speaker, actor, subject, ruler, other);
}

}  // namespace tessaral
