/*
 * Fills the running game from a scenario and moves registered officers between their file and the
 * upper officer slots. What is read gets decoded and checked apart from the game, so a bad file
 * changes nothing; standby officers are merely handed to the caller. PrepareRegisteredOfficers
 * builds on LoadRegisteredOfficers and uses the current year, so the calendar must be set before
 * it.
 */
#include "core/files/scenarios.h"

#include <algorithm>

#include "core/files/codec.h"
#include "core/files/consistency.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "framework/files/game_files.h"
#include "framework/files/indexed_archive.h"
#include "platform/game_folder.h"

namespace tessaral {
namespace {

constexpr std::string_view kScenarioFile = "SNDATA.JX";
constexpr std::string_view kStandbyFile = "TAIKI.JX";

/// The registered officers' slots and the few after them, which a new game also searches for registered officers.
constexpr IdRange<OfficerId> kUpperSlots(kFirstRegisteredOfficer,
                                         kOfficerCount - static_cast<int>(kFirstRegisteredOfficer.index()));

// Scenarios count from 1 and entries from 0, so scenario 1 is entry 0.
std::optional<Bytes> ReadScenarioEntry(std::string_view file, int scenario) {
    IndexedArchive archive;
    return archive.Open(file) ? archive.ReadEntry(scenario - 1) : std::nullopt;
}

// A list that failed to decode is unsound, an empty one is sound.
bool AreSound(const std::optional<std::vector<OfficerData>>& officers) {
    const auto is_sound = [](const OfficerData& officer) { return FindInconsistencies(officer).empty(); };
    return officers && std::all_of(officers->begin(), officers->end(), is_sound);
}

}  // namespace

FileResult LoadScenario(int scenario) {
    const std::optional<Bytes> bytes = ReadScenarioEntry(kScenarioFile, scenario);
    if (!bytes) return {FileFault::kUnreadable, kScenarioFile};
    std::optional<GameRecords> records = DecodeScenario(*bytes);
    if (!records || !FindInconsistencies(*records).empty()) return {FileFault::kDamaged, kScenarioFile};

    // ReplaceGame overwrites the settings too, so the current ones are carried over first.
    records->state.settings = GetGameSettings();
    ReplaceGame(*records);
    SetScenarioNumber(scenario);
    // Must follow ReplaceGame, which would undo it.
    for (ForceId force : AllForces()) ResetForceObjective(force);
    return {};
}

std::optional<std::vector<OfficerData>> ReadStandbyOfficers(int scenario) {
    const std::optional<Bytes> bytes = ReadScenarioEntry(kStandbyFile, scenario);
    if (!bytes) return std::nullopt;
    auto officers = DecodeStandbyList(*bytes);
    if (!AreSound(officers)) return std::nullopt;
    return officers;
}

FileResult LoadRegisteredOfficers() {
    const std::optional<Bytes> bytes = ReadWholeFile(platform::kRegisteredOfficersFile);
    if (!bytes) return {FileFault::kUnreadable, platform::kRegisteredOfficersFile};
    const auto officers = DecodeRegisteredOfficers(*bytes);
    if (!AreSound(officers)) return {FileFault::kDamaged, platform::kRegisteredOfficersFile};

    std::size_t next = 0;
    // There are more slots than officers in the file; the rest are overwritten with empty data.
    for (OfficerId slot : kUpperSlots) {
        CopyOfficerFromBuffers(slot, next < officers->size() ? (*officers)[next++] : OfficerData{});
        SetOfficerStatus(slot, OfficerStatus::kOfficer);
    }
    // Whoever sat here in an earlier game is gone, and must not lend his treasures to the newcomer.
    for (OfficerId& owner : Game().item_owners) {
        if (owner >= kFirstRegisteredOfficer) owner = kNoOfficer;
    }
    return {};
}

FileResult PrepareRegisteredOfficers() {
    const FileResult result = LoadRegisteredOfficers();
    if (!result.ok()) return result;

    SetStateFlag(StateFlag::kRegisteredOfficers);
    for (OfficerId slot : kUpperSlots) {
        // Ten years after kOpeningYear, each value rises by 10. The load has just restored the
        // stored values, so repeated calls do not add up.
        SetOfficerBirthValue(slot, GetOfficerBirthValue(slot) + GetYear() - kOpeningYear);
        SetOfficerStatus(slot, OfficerStatus::kDead);
        ResetOfficerExtra(slot);
    }
    return result;
}

FileResult WriteRegisteredOfficers() {
    std::vector<OfficerData> officers;
    // Leaves out the few slots beyond these, because the file has a fixed number of officers.
    for (OfficerId slot : RegisteredOfficerSlots()) {
        officers.push_back(CopyOfficerToBuffers(slot));
        // Changes only the copy; the officer in the running game keeps his status.
        officers.back().record.status = OfficerStatus::kDead;  // stored as belonging to no game
    }
    if (!ReplaceFile(platform::kRegisteredOfficersFile, EncodeRegisteredOfficers(officers)))
        return {FileFault::kUnwritable, platform::kRegisteredOfficersFile};
    return {};
}

}  // namespace tessaral
