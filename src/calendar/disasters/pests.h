// Plague and locusts: they break out here and there, and each quarter move on to a neighbouring city.
#pragma once

namespace tessaral {

void RunPlague();
void RunLocusts();

}  // namespace tessaral
