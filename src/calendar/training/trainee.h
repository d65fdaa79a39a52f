// An officer in training as his adventures see him, and what they have in common.
#pragma once

#include <functional>

#include "core/records/ids.h"

namespace tessaral {

inline constexpr int kMonthsLeftAtFirstEvent = 9;
inline constexpr int kMonthsLeftAtSecondEvent = 3;
/// Training raises no ability beyond this.
inline constexpr int kMostTrainedAbility = 99;

struct Trainee {
    explicit Trainee(OfficerId id);

    /// His luck, which is the same all month long.
    bool Chance(int percent) const;
    int Draw(int limit) const;

    /// At least `least`, and less than `spread` more.
    void GainExperience(int least, int spread) const;

    /// One of the city's free officers, other than agents and hermits, who passes the test; none when there is none.
    OfficerId MeetStranger(const std::function<bool(OfficerId)>& accepts) const;
    /// The free officer goes to the capital to serve the trainee's ruler.
    void Recruit(OfficerId stranger) const;

    OfficerId officer;
    OfficerId ruler;
    CityId city;
    int months_left;
    /// His ruler is a player, who is shown what befalls him.
    bool watched;
};

/// Free to follow whom he likes: neither an agent nor a hermit.
bool IsOrdinaryStranger(OfficerId officer);

}  // namespace tessaral
