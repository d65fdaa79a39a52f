// The byte layouts of saved games, scenarios, standby lists and registered officers, in both directions.
// The game and the data compiler share them; docs/data/game-files.md lists them.
//
// Decoding gives nothing for bytes of the wrong length or a name without its end. Whether the records make sense is
// for consistency.h to say.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/records/game_records.h"
#include "framework/base/bytes.h"

namespace tessaral {

constexpr std::size_t kSaveSlotSize = 35996;
constexpr std::size_t kSaveSlotDescriptorSize = 14;
constexpr std::size_t kOfficerDataSize = 69;

/// What the slot list shows of a saved game.
struct SaveSlotDescriptor {
    bool used = false;
    std::uint16_t year = 0;
    std::uint8_t month = 0;
    std::uint8_t scenario = 0;
    std::string ruler_name;  ///< Big5; whose turn it was.
};

Bytes EncodeSaveSlot(SaveSlotDescriptor descriptor, GameRecords records);
std::optional<GameRecords> DecodeSaveSlot(ByteSpan bytes);
/// From the start of a slot; an unreadable descriptor comes back as unused.
SaveSlotDescriptor DecodeSaveSlotDescriptor(ByteSpan bytes);

/// One entry of SNDATA.JX. It holds officers 1 to `calendar.scenario_officer_count`, without their extras.
Bytes EncodeScenario(GameRecords records);
/// The other slots come back empty.
std::optional<GameRecords> DecodeScenario(ByteSpan bytes);

/// One entry of TAIKI.JX: the officers yet to appear, in order of debut.
Bytes EncodeStandbyList(std::span<const OfficerData> officers);
std::optional<std::vector<OfficerData>> DecodeStandbyList(ByteSpan bytes);

/// NBDATA.JX: exactly kRegisteredOfficerCount officers. A default OfficerData is an unused slot.
Bytes EncodeRegisteredOfficers(std::span<const OfficerData> officers);
std::optional<std::vector<OfficerData>> DecodeRegisteredOfficers(ByteSpan bytes);

}  // namespace tessaral
