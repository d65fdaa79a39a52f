// The small box on the map that shows the date, the ruler in turn and a city while the command panel is hidden.
#pragma once

#include "core/records/ids.h"
#include "framework/base/geometry.h"

namespace tessaral {

inline constexpr Rect kStatusPanelRect{32, 32, 128, 64};

/// What has changed. A panel that is not on the map yet is drawn whole.
enum class StatusPart { kAll = 0, kDate = 1, kRuler = 2, kCity = 3 };

/// Both do nothing while the command panel is shown. The first shows the capital of the force in turn.
void RedrawStatusPanel(StatusPart part = StatusPart::kAll);
void ShowCityInStatusPanel(CityId city);

bool IsStatusPanelOnMap();
/// Paints the map over it.
void EraseStatusPanel();
/// For whoever has painted over it.
void ForgetStatusPanel();

}  // namespace tessaral
