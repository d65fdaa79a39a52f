// The commands that find officers: searching a city, and recruiting one who is free or serves another.
#pragma once

namespace tessaral {

/// `item` is 0 to search and 1 to recruit. True when it was carried out.
bool CommandSearchRecruitGroup(int item);

}  // namespace tessaral
