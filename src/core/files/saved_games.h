// The ten slots of SAVEDATA.JX. A failure leaves both the file and the running game as they were.
#pragma once

#include <array>

#include "core/files/codec.h"
#include "core/files/file_result.h"

namespace tessaral {

constexpr int kSaveSlotCount = 10;

/// A slot that cannot be read counts as unused, and so do all of a missing file.
std::array<SaveSlotDescriptor, kSaveSlotCount> ReadSaveSlotDescriptors();

/// Saves the running game, with the shared generator's state, into slot 0..9. Creates the file when there is none.
/// Refuses a game that could not be loaded again.
FileResult WriteSaveSlot(int slot);

/// Makes the saved game the running one and restores the shared generator. Afterwards there is no CurrentRuler.
FileResult ReadSaveSlot(int slot);

}  // namespace tessaral
