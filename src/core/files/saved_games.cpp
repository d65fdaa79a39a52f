#include "core/files/saved_games.h"

#include "core/files/consistency.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/turn.h"
#include "framework/base/random.h"
#include "framework/files/game_files.h"

namespace tessaral {
namespace {

constexpr std::string_view kSaveFile = "SAVEDATA.JX";
constexpr std::size_t kHeaderSize = 12;

constexpr std::size_t SlotOffset(int slot) { return kHeaderSize + kSaveSlotSize * slot; }

SaveSlotDescriptor DescribeRunningGame() {
    const GameRecords& game = Game();
    return {true, game.calendar.year, game.calendar.month, game.state.scenario, GetForceName(CurrentForce())};
}

}  // namespace

std::array<SaveSlotDescriptor, kSaveSlotCount> ReadSaveSlotDescriptors() {
    std::array<SaveSlotDescriptor, kSaveSlotCount> descriptors;
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
        const std::optional<Bytes> bytes = ReadFileRange(kSaveFile, SlotOffset(slot), kSaveSlotDescriptorSize);
        if (bytes) descriptors[slot] = DecodeSaveSlotDescriptor(*bytes);
    }
    return descriptors;
}

FileResult WriteSaveSlot(int slot) {
    // A game that loading would refuse must not take the place of one that it would accept.
    if (!FindInconsistencies(Game()).empty()) return {FileFault::kUnsoundGame, kSaveFile};

    // A file that is there but cannot be read may hold nine other games, so it is never started afresh.
    std::optional<Bytes> file = GameFileExists(kSaveFile) ? ReadWholeFile(kSaveFile) : Bytes{};
    if (!file) return {FileFault::kUnreadable, kSaveFile};
    file->resize(SlotOffset(kSaveSlotCount));

    SetGeneralSeed(GetRandomSeed());
    CopyBytes(EncodeSaveSlot(DescribeRunningGame(), Game()), MutableSlice(*file, SlotOffset(slot)));
    if (!ReplaceFile(kSaveFile, *file)) return {FileFault::kUnwritable, kSaveFile};
    return {};
}

FileResult ReadSaveSlot(int slot) {
    const std::optional<Bytes> bytes = ReadFileRange(kSaveFile, SlotOffset(slot), kSaveSlotSize);
    if (!bytes) return {FileFault::kUnreadable, kSaveFile};
    const std::optional<GameRecords> records = DecodeSaveSlot(*bytes);
    if (!records || !FindInconsistencies(*records).empty()) return {FileFault::kDamaged, kSaveFile};

    const ForceId acting_force = CurrentForce();
    ReplaceGame(*records);
    SetCurrentForce(acting_force);
    SetRandomSeed(GetGeneralSeed());
    return {};
}

}  // namespace tessaral
