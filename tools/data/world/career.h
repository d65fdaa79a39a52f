// What a person has made of himself by a given year.
#pragma once

#include "core/records/officer_record.h"
#include "tools/data/world/persons.h"

namespace tessaral::tools {

/// With the fame, experience and skills of his years since his debut, serving nobody and not yet about to die.
OfficerData MakeOfficer(const Person& person, int year);

}  // namespace tessaral::tools
