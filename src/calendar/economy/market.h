// The price of provisions.
#pragma once

namespace tessaral {

/// The monthly drift, or a return to the usual rates.
void UpdateProvisionRates();

}  // namespace tessaral
