// The people of unhappy cities take to the streets, unless their ruler talks, beats or buys them down.
#pragma once

namespace tessaral {

void RunRiots();

}  // namespace tessaral
