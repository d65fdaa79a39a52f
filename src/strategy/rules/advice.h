// What an adviser foresees of a command, and how his comment is put into words.
#pragma once

#include <string>

#include "core/records/ids.h"
#include "core/rules/turn_random.h"
#include "core/script/format_message.h"

namespace tessaral {

/// Which of the outcomes 0..`outcomes` - 1 he expects: the true one the more often, the wiser he is. Asked again about
/// the same key in the same month, he says the same. Without an adviser, the true one.
int JudgeOutcomeWithAdvisor(OfficerId advisor, RollKey key, int outcomes, int true_outcome);
bool JudgeWithAdvisor(OfficerId advisor, RollKey key, bool succeeds);

/// The other party's ruler: that of the city's owner, or else that of the officer's force.
OfficerId GetRulerConcerned(CityId city, OfficerId subject);

/// Declared as `(city, speaker, actor, subject, ruler, other)`, or with fewer.
using CommandComment = MessageTaking<CityId, OfficerId, OfficerId, OfficerId, OfficerId, OfficerId>;

/// Empty without a speaker. Unless given, `ruler` is GetRulerConcerned(city, subject).
std::string FormatAdviserComment(CommandComment message, CityId city, OfficerId speaker, OfficerId actor,
                                 OfficerId subject = kNoOfficer, OfficerId ruler = kNoOfficer,
                                 OfficerId other = kNoOfficer);

}  // namespace tessaral
