/*
 * Reads and writes the save slots, which follow one another behind a header in a single file.
 * Saving checks the running game, changes one slot in a copy of the whole file and then replaces
 * the file. Loading decodes and checks a slot before it touches the running game. The random seed
 * travels inside the records.
 */
#include "core/files/saved_games.h"

#include "core/files/consistency.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/turn.h"
#include "framework/base/random.h"
#include "framework/files/game_files.h"
#include "platform/game_folder.h"

namespace tessaral {
namespace {

constexpr std::size_t kHeaderSize = 12;

// Slot 0 starts at 12 and slot 1 at 12 + 35996 = 36008.
constexpr std::size_t SlotOffset(int slot) { return kHeaderSize + kSaveSlotSize * slot; }

SaveSlotDescriptor DescribeRunningGame() {
    const GameRecords& game = Game();
    return {true, game.calendar.year, game.calendar.month, game.state.scenario, GetForceName(CurrentForce())};
}

}  // namespace

std::array<SaveSlotDescriptor, kSaveSlotCount> ReadSaveSlotDescriptors() {
    std::array<SaveSlotDescriptor, kSaveSlotCount> descriptors;
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
        const std::optional<Bytes> bytes =
            ReadFileRange(platform::kSavedGamesFile, SlotOffset(slot), kSaveSlotDescriptorSize);
        if (bytes) descriptors[slot] = DecodeSaveSlotDescriptor(*bytes);
    }
    return descriptors;
}

FileResult WriteSaveSlot(int slot) {
    // A game that loading would refuse must not take the place of one that it would accept.
    if (!FindInconsistencies(Game()).empty()) return {FileFault::kUnsoundGame, platform::kSavedGamesFile};

    // A file that is there but cannot be read may hold nine other games, so it is never started afresh.
    std::optional<Bytes> file =
        GameFileExists(platform::kSavedGamesFile) ? ReadWholeFile(platform::kSavedGamesFile) : Bytes{};
    if (!file) return {FileFault::kUnreadable, platform::kSavedGamesFile};
    // Ten slots end at byte 359972. A new or short file is filled up with zeros, a longer one is
    // cut.
    file->resize(SlotOffset(kSaveSlotCount));

    // Must precede the encoding, or the slot would carry an old seed.
    SetGeneralSeed(GetRandomSeed());
    CopyBytes(EncodeSaveSlot(DescribeRunningGame(), Game()), MutableSlice(*file, SlotOffset(slot)));
    if (!ReplaceFile(platform::kSavedGamesFile, *file)) return {FileFault::kUnwritable, platform::kSavedGamesFile};
    return {};
}

FileResult ReadSaveSlot(int slot) {
    const std::optional<Bytes> bytes = ReadFileRange(platform::kSavedGamesFile, SlotOffset(slot), kSaveSlotSize);
    if (!bytes) return {FileFault::kUnreadable, platform::kSavedGamesFile};
    const std::optional<GameRecords> records = DecodeSaveSlot(*bytes);
    if (!records || !FindInconsistencies(*records).empty()) return {FileFault::kDamaged, platform::kSavedGamesFile};

    // Set again after the replacement, so that loading leaves CurrentForce unchanged.
    const ForceId acting_force = CurrentForce();
    ReplaceGame(*records);
    SetCurrentForce(acting_force);
    SetRandomSeed(GetGeneralSeed());
    return {};
}

}  // namespace tessaral
