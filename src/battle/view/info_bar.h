// The bar above the battle map: the date and the city, each camp's strength, who is on the march, and the sky.
// The upper row is the attackers', the lower the defenders'.
#pragma once

namespace tessaral {

/// Everything.
void DrawInfoBar();

/// The units and the soldiers on the field.
void DrawTroopCounts();
void DrawProvisions();
void DrawDaysLeft();
void DrawWeatherIcon();
void DrawWindIcon();
/// One icon for each of the next five days on which somebody arrives.
void DrawAllReinforcementIcons();

}  // namespace tessaral
