// The step from one month to the next, which the main loop takes before the forces have their turns.
#pragma once

namespace tessaral {

/// Does nothing for a game that has just been loaded, which goes on in the month in which it was saved.
void RunMonthStep();

/// The new date, with its colours and its music, and all the events that it brings.
void AdvanceCalendar();

/// Makes every officer's city, force and governor's flag agree with the list that holds him.
void RebuildCityOfficerLists();

}  // namespace tessaral
