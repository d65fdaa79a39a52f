// Those who take a city by force of arms from within.
#pragma once

namespace tessaral {

/// A discontented officer, away from his ruler's eye, fights the garrison.
void RunOfficerRevolt();
/// Three or more free officers seize an unhappy city that nobody governs.
void RunFreeOfficerUprising();

}  // namespace tessaral
