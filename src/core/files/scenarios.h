// The files that a new game draws on: the scenarios, their standby lists and the player's registered officers.
// A failure leaves the running game as it was.
#pragma once

#include <optional>
#include <vector>

#include "core/files/file_result.h"
#include "core/records/officer_record.h"

namespace tessaral {

/// Starts scenario 1..7, keeping the settings. Officer slots beyond the scenario's are left empty, so
/// PrepareRegisteredOfficers comes after it. The map pictures are the caller's concern.
FileResult LoadScenario(int scenario);

/// All the officers who appear after the scenario's start; nothing when the list cannot be read.
std::optional<std::vector<OfficerData>> ReadStandbyOfficers(int scenario);

/// Reads NBDATA.JX into the registered slots for the editor: blanks the slots after them, and gives them all the
/// status of an ordinary officer so that the tables list them.
FileResult LoadRegisteredOfficers();
/// Reads them for a game: they take part, are as old as they were registered, and wait as empty slots to be placed.
FileResult PrepareRegisteredOfficers();
/// Writes the registered slots back, all or nothing.
FileResult WriteRegisteredOfficers();

}  // namespace tessaral
