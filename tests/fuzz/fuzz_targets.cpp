/*
 * Collects the readers of game files in a table of named targets, each pairing a function that
 * takes arbitrary bytes with one that supplies sound inputs. Decoders return no value for bytes
 * they refuse. Officer and game records that are accepted also have to pass the consistency check
 * and are then put into the global game, where rules are run on them. The seed functions read the
 * game folder, so a host must be in place before they are called.
 */
#include "tests/fuzz/fuzz_targets.h"

#include "core/files/codec.h"
#include "core/files/consistency.h"
#include "core/files/scenarios.h"
#include "core/records/officer.h"
#include "core/rules/economy.h"
#include "core/rules/network.h"
#include "core/rules/queries.h"
#include "core/script/interpreter.h"
#include "framework/files/game_files.h"
#include "framework/files/indexed_archive.h"
#include "framework/files/lz_archive.h"
#include "framework/images/compressed_image.h"
#include "ui/scenes/scene_script.h"

namespace tessaral {
namespace {

const GameRecords& FirstScenario() {
    // Decoded once, on the first call, when the game folder can already be read. A scenario that
    // fails to decode throws here.
    static const GameRecords records = DecodeScenario(LoadArchiveEntry("SNDATA.JX", 0)).value();
    return records;
}

/// Whatever the consistency check lets through must be safe to walk.
void PlayWith(const std::optional<GameRecords>& records) {
    // Refused or inconsistent records must not replace the game, because the rules below follow
    // their links without checking.
    if (!records || !FindInconsistencies(*records).empty()) return;
    ReplaceGame(*records);
    for (const CityId city : AllCities()) {
        GetCityGoldIncome(city);
        GetCityGoldUpkeep(city);
        for (const OfficerId officer : CollectCityOfficers(OfficerFilter::kVassals, city)) {
            GetOfficerWar(officer);
            GetOfficerNameCentred(GetOfficerRuler(officer));
        }
    }
}

void ReadRegisteredOfficers(ByteSpan input) {
    // Refused input turns into an empty list. The list is returned by value, so it lives as long
    // as the loop.
    for (const OfficerData& officer : DecodeRegisteredOfficers(input).value_or(std::vector<OfficerData>{})) {
        // One bad officer is skipped without giving up those after it.
        if (!FindInconsistencies(officer).empty()) continue;
        CopyOfficerFromBuffers(kFirstRegisteredOfficer, officer);
        GetOfficerNameCentred(kFirstRegisteredOfficer);
        GetOfficerWar(kFirstRegisteredOfficer);
    }
}

void ReadLzArchive(ByteSpan input) {
    // Several indexes are tried whatever the input holds, so entries that are not there are asked
    // for too.
    for (int index = 0; index < 3; ++index) ReadLzEntry(input, index);
}

/// The first two bytes are the picture's size.
void DecodePicture(ByteSpan input) {
    if (input.size() >= 2) DecodeImage16Lines({input[0], input[1]}, input.subspan(2));
}

std::vector<Bytes> PictureSeeds() {
    constexpr int kEmblemOffset = 48;
    Bytes seed = LoadDataFile("LOGO.JX");
    seed.erase(seed.begin(), seed.begin() + kEmblemOffset);
    // The stored picture lacks the size that DecodePicture expects in front, so 208 and 112 are
    // put there after the first 48 bytes are cut off.
    seed.insert(seed.begin(), {208, 112});
    return {seed};
}

/// The input is tried as a section, and as bare code.
void RunMessages(ByteSpan input) {
    // Starts each input from the same game, so a result does not depend on what earlier scripts
    // left behind.
    ReplaceGame(FirstScenario());
    ScriptPresenter silent;
    const std::vector<Bytes> sections{Bytes(input.begin(), input.end())};
    ScriptMemory memory;
    const ScriptMachine machine{.sections = sections, .memory = memory};
    for (int message = 0; message < 4; ++message) RunScript(machine, silent, message);
    RunScript(machine, silent, input);
}

std::vector<Bytes> MessageSeeds() {
    constexpr int kSectionCount = 52;
    const Bytes archive = LoadDataFile("MESSAGE.JX");
    std::vector<Bytes> sections;
    for (int index = 0; index < kSectionCount; ++index)
        sections.push_back(ReadLzEntry(archive, index).value_or(Bytes{}));
    return sections;
}

void StepScene(ByteSpan input) {
    SceneScript scene(input);
    // The limit of 300 ticks ends scenes that would run for ever. The sorted actors are not used;
    // they are asked for only to exercise the sorting.
    for (int tick = 0; tick < 300 && !scene.StepAnimationActors().ended; ++tick) scene.ActorsByDepth();
}

std::vector<Bytes> SceneSeeds() {
    IndexedArchive archive;
    archive.Open("CANMD.JX");
    std::vector<Bytes> scenes;
    // An entry that cannot be read becomes an empty seed instead of stopping the rest.
    for (int index = 0; index < archive.EntryCount(); ++index)
        scenes.push_back(archive.ReadEntry(index).value_or(Bytes{}));
    return scenes;
}

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constant. No file is read until a seed function is called.
constexpr FuzzTarget kTargets[] = {
    {"saved_game", [](ByteSpan input) { PlayWith(DecodeSaveSlot(input)); },
     [] { return std::vector<Bytes>{EncodeSaveSlot({.used = true}, FirstScenario())}; }},
    {"scenario", [](ByteSpan input) { PlayWith(DecodeScenario(input)); },
     [] { return std::vector<Bytes>{EncodeScenario(FirstScenario())}; }},
    {"registered_officers", ReadRegisteredOfficers, [] { return std::vector<Bytes>{LoadDataFile("NBDATA.JX")}; }},
    {"lz_archive", ReadLzArchive, [] { return std::vector<Bytes>{LoadDataRange("MESSAGE.JX", 0, 8192)}; }},
    {"picture", DecodePicture, PictureSeeds},
    {"message_script", RunMessages, MessageSeeds},
    {"scene", StepScene, SceneSeeds},
};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() { return kTargets; }

}  // namespace tessaral
