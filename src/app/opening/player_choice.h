// Which forces of a freshly loaded scenario the players take, and which they found for officers of their own.
//
// A new force has only its ruler and its city until `SetUpNewGame` completes it; its followers wait here.
#pragma once

#include <map>

#include "core/records/ids.h"

namespace tessaral {

inline constexpr int kMaxNewForces = 3;
inline constexpr int kMaxFollowers = 9;

/// The followers of each new force's ruler.
using NewForceList = std::map<ForceId, OfficerList>;

class PlayerChoice {
public:
    int PlayerCount() const;
    bool HasRoomForPlayer() const;

    /// Makes an existing force a player's, if there is room for one more, or takes that back. A new force that no
    /// player wants is dissolved.
    void Toggle(ForceId force);

    /// The registered officers who are old enough to rule or to follow, and not yet spoken for.
    static OfficerList ListCandidates();
    static bool IsAnyCandidateTooYoung();
    /// The slot that a new force would take; none when all 21 are in use.
    static ForceId FindFreeForce();

    /// Founds a player's force in the free slot, which there must be, with an unowned city.
    ForceId FoundForce(OfficerId ruler, CityId base);
    void SetFollowers(ForceId force, const OfficerList& followers);

    const NewForceList& NewForces() const { return new_forces_; }

private:
    void Dissolve(ForceId force);

    NewForceList new_forces_;
};

}  // namespace tessaral
