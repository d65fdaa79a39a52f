// The audience on the screen: the hall with its figures, the terms above it, and the speeches.
#pragma once

#include <optional>
#include <string>

#include "core/script/message.h"
#include "strategy/rules/audience.h"

namespace tessaral {

/// The lines that differ from one kind of proposal to another.
struct AudienceLines {
    // The envoy's are given (envoy, host, sender), the host's (host, envoy, sender).
    Message<3> proposal;
    Message<3> acceptance;
    Message<3> refusal;
    // (adviser, host, envoy, sender)
    Message<4> counsel_for;
    Message<4> counsel_against;
    Message<3> thanks;
    Message<3> regrets;
};

struct AudienceScript {
    std::string title;
    AudienceLines lines;
    /// Why the target cannot agree; see Audience::impossible.
    std::optional<Message<>> obstacle;
};

AudienceOutcome RunNegotiationScene(const Audience& audience, const AudienceScript& script);

}  // namespace tessaral
