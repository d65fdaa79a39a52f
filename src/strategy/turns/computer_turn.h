// The turn of a force that the computer rules: first war and diplomacy, then its affairs at home.
#pragma once

namespace tessaral {

void RunComputerTurn();

}  // namespace tessaral
