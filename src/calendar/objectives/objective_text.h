// Puts an objective into the words of whoever proposes it, or boasts of it a year later.
#pragma once

#include <string>

#include "core/records/objective.h"
#include "core/script/message.h"

namespace tessaral {

/// A message about an objective. What it is given depends on the objective's kind, which the compiler cannot check.
class ObjectiveMessage {
public:
    template <int Officers, int Cities, typename... Values>
    constexpr ObjectiveMessage(Message<Officers, Cities, Values...> message) : number_(message.Number()) {}

    constexpr int Number() const { return number_; }
    bool operator==(const ObjectiveMessage&) const = default;

private:
    int number_;
};

/// `referred` is the second officer of a message without an objective.
std::string FormatObjectiveText(const ForceObjective& objective, ObjectiveMessage message, OfficerId speaker,
                                OfficerId referred = kNoOfficer);

/// Those who count toward an objective: in service or away in training.
int CountOfficersForObjective(ForceId force);

}  // namespace tessaral
