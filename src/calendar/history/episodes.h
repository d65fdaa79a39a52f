// The historical events that are one script with one effect.
#pragma once

namespace tessaral {

/// Xu Shu's leaving, and the three visits to Zhuge Liang.
void RunStrategistEvents();
/// The tales of single officers and cities.
void RunHistoricalEffects();

}  // namespace tessaral
