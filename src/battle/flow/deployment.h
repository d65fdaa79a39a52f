// Placing the arrived units and the attackers' depot, by the player's clicks or by the computer's scores.
#pragma once

#include <optional>

#include "battle/state/battle_state.h"

namespace tessaral {

/// A unit whose zone is full waits for the next day.
void DeployAllSides();

/// The player places one unit after another, each in its lit zone.
class PlayerPlacement {
public:
    /// The unit's zone must have a free cell.
    void PlaceUnit(OfficerId officer);
    /// In the zone of this officer.
    void PlaceDepot(OfficerId officer);
    /// Puts the light out.
    void Finish();

private:
    std::optional<Zone> shown_zone_;
};

/// The computer places a unit that arrives after the first day, near its friends and its ruler.
void PlaceArrivalByComputer(OfficerId officer);

}  // namespace tessaral
