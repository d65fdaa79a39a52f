// The short animations that point out a city on the strategic map.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

enum class MapAnimation {
    kRevolt = 0,    ///< The events of the calendar.
    kSabotage = 1,  ///< A plot, or a city burnt in retreat.
    kInvasion = 2,
};

/// Until then the frames are empty. See also `LoadMainWindowData`.
void LoadMapAnimations();

/// Scrolls to the city, plays for a second and waits for the sound to end. Nothing for kNoCity.
void PlayMapAnimationAtCity(CityId city, MapAnimation animation);

}  // namespace tessaral
