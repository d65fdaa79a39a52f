// How an envoy fares at another ruler's court, when a player is on either side.
#pragma once

#include <optional>

#include "strategy/rules/proposal.h"

namespace tessaral {

enum class AudienceOutcome {
    kAccepted,
    kRefused,
    kAngered,  ///< The ruler wanted the envoy's head, but he got away.
    kExecuted,
    kAmbushed,  ///< A hot-headed warrior drove him off before he was heard.
    kUnanswered,
};

/// In the order of the player's menu.
enum class AudienceAnswer { kAgree, kRefuse, kBehead, kHearCounsel };

struct Audience {
    ForceId proposer;
    DiplomacyProposal proposal;
    /// What the computer would answer, and so what the adviser recommends.
    bool favourable = false;
    /// The target could not keep its word, so even a player cannot agree.
    bool impossible = false;
};

class AudiencePresenter {
public:
    virtual ~AudiencePresenter() = default;

    virtual void ShowAmbush(OfficerId /*warrior*/) {}
    virtual void ShowOpening() {}
    virtual void ShowCounsel() {}
    /// Nothing when the player gives no answer.
    virtual std::optional<AudienceAnswer> AskAnswer() = 0;
    /// He may not agree to the impossible, nor behead an ally's envoy. He is asked again.
    virtual void RejectAnswer(AudienceAnswer /*answer*/) {}
    /// Not called after an ambush. An envoy who is executed is still alive.
    virtual void ShowOutcome(AudienceOutcome /*outcome*/) {}
};

/// The force's adviser if he is with the ruler, else none.
OfficerId GetAdviserAtCourt(ForceId force);

/// Applies only what the envoy's treatment causes: his death, and his own side's resentment.
AudienceOutcome HoldAudience(const Audience& audience, AudiencePresenter& presenter);

}  // namespace tessaral
