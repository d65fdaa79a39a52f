// What every month does to each officer in play.
#pragma once

namespace tessaral {

/// Wandering, training, recovery and secret work; those in service may act again.
void RunOfficersMonthly();

}  // namespace tessaral
