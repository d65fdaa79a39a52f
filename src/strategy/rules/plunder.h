// A ruler robbing his own city: quick gold and provisions, for half his people's loyalty and half his good name.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

constexpr int kPlunderVigour = 40;

struct Plunder {
    int gold = 0;
    int provisions = 0;
};

bool CanPlunderCity(CityId city);
/// Uses a command.
Plunder PlunderCity(CityId city, OfficerId officer);

}  // namespace tessaral
