// How the people multiply and move, once a year.
#pragma once

namespace tessaral {

/// From up to three unhappy cities to contented neighbours of other forces.
void MigratePopulation();
void GrowCityPopulations();

}  // namespace tessaral
