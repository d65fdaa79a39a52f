/*
 * Saves, loads and refuses game files in a temporary game folder, checking both the reported fault
 * and what is left of the running game. The tests write a file, change the world or the bytes,
 * then read it back and compare whole record sets. A refused load must leave the running records
 * as they were, and a refused save must leave the earlier file usable.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/saved_games.h"
#include "core/files/scenarios.h"
#include "core/records/turn.h"
#include "core/rules/network.h"
#include "core/rules/rosters.h"
#include "core/rules/territory.h"
#include "framework/base/random.h"
#include "framework/files/game_files.h"
#include "tests/support/core/test_world.h"
#include "tests/support/headless_test.h"

namespace tessaral {
namespace {

struct GameFilesTest : HeadlessTest {
    // The header is the entry count, the entry's offset and its size. The size has 16 bits, so an
    // entry must stay below 65536 bytes.
    static void WriteSingleEntryArchive(std::string_view name, const Bytes& entry) {
        ByteWriter archive;
        archive.WriteU16(1);
        archive.WriteU32(0);
        archive.WriteU16(std::ssize(entry));
        archive.WriteBytes(entry);
        ASSERT_TRUE(ReplaceFile(name, archive.Data()));
    }

    std::filesystem::path InGameFolder(const char* name) const {
        return std::filesystem::path(game_folder.Path()) / name;
    }

    TestWorld world;
    const ForceId west = world.AddPlayerForce({1, 2}, {.name = "Liu"});
    const ForceId east = world.AddForce({3});
};

TEST_F(GameFilesTest, ALoadedGameGoesOnExactlyAsTheSavedOneWould) {
    EXPECT_FALSE(ReadSaveSlotDescriptors()[9].used);
    SetCurrentRuler(GetForceRuler(east));  // The slot names the force's ruler, who may have changed during its turn.
    // A known seed shows that the load also restores the random sequence, not just the records.
    SetRandomSeed(4711);
    ASSERT_TRUE(WriteSaveSlot(9).ok());
    const GameRecords saved = Game();

    // Slot 0 gets a different world, which proves that writing it leaves slot 9 alone.
    TransferCity(CityId{2}, east);
    ASSERT_TRUE(WriteSaveSlot(0).ok());
    // A 12-byte header and ten slots of 35996 bytes.
    EXPECT_EQ(ReadWholeFile("SAVEDATA.JX")->size(), 359972U);
    const auto slots = ReadSaveSlotDescriptors();
    EXPECT_TRUE(slots[0].used && !slots[1].used && slots[9].used);
    EXPECT_EQ(slots[9].ruler_name, "Liu");

    ASSERT_TRUE(ReadSaveSlot(9).ok());
    EXPECT_TRUE(Game() == saved);
    EXPECT_EQ(GetRandomSeed(), 4711U);
    EXPECT_TRUE(IsAttackableCity(CityId{1}, CityId{3}));
    // The current ruler set before saving does not come back with the slot.
    EXPECT_EQ(CurrentRuler(), kNoOfficer);
}

TEST_F(GameFilesTest, ABadSlotLeavesTheRunningGameAlone) {
    ASSERT_TRUE(WriteSaveSlot(0).ok() && WriteSaveSlot(9).ok());
    Bytes file = *ReadWholeFile("SAVEDATA.JX");
    // Skips the file header and goes to the city table of slot 0; no force has the number 99.
    file[12 + 1001 + 24] = 99;  // The first city's owner.
    // Shortens the last slot, number 9, so it cannot be read in full while slot 0 still can.
    file.pop_back();
    ASSERT_TRUE(ReplaceFile("SAVEDATA.JX", file));

    // Makes the running game differ from the saved ones, so even a partial load would show.
    IncrementYear();
    const GameRecords running = Game();
    EXPECT_EQ(ReadSaveSlot(0).fault, FileFault::kDamaged);
    EXPECT_EQ(ReadSaveSlot(5).fault, FileFault::kDamaged) << "never used";
    EXPECT_EQ(ReadSaveSlot(9).fault, FileFault::kUnreadable);
    EXPECT_TRUE(Game() == running);
}

TEST_F(GameFilesTest, AFailedSaveSaysSoAndLosesNoSlot) {
    ASSERT_TRUE(WriteSaveSlot(3).ok());
    const auto before = ReadWholeFile("SAVEDATA.JX");
    // A folder that is not empty takes the name of the new file, so it can neither be written nor
    // simply removed.
    std::filesystem::create_directories(InGameFolder("SAVEDATA.JX.NEW") / "in the way");
    EXPECT_EQ(WriteSaveSlot(4).fault, FileFault::kUnwritable);
    EXPECT_EQ(ReadWholeFile("SAVEDATA.JX"), before);
}

TEST_F(GameFilesTest, AGameThatCouldNotBeLoadedIsNotSavedOverAnother) {
    ASSERT_TRUE(WriteSaveSlot(3).ok());
    // A ruler missing from his city's list fails the consistency check, and the save must stop
    // before it touches slot 3.
    UnlinkOfficerFromCity(CityId{3}, GetForceRuler(east));
    EXPECT_EQ(WriteSaveSlot(3).fault, FileFault::kUnsoundGame);
    EXPECT_TRUE(ReadSaveSlot(3).ok());
}

TEST_F(GameFilesTest, AScenarioKeepsThePlayersSettingsOrIsRefusedByName) {
    // There is no scenario file yet, and the message has to name the one it looked for.
    EXPECT_NE(LoadScenario(1).Describe().find("SNDATA.JX"), std::string::npos);

    Game().calendar.scenario_officer_count = 2;
    GameRecords scenario = Game();
    WriteSingleEntryArchive("SNDATA.JX", EncodeScenario(scenario));
    // Added after the scenario was written, so loading must clear him away. The settings below are
    // changed at this point for the opposite reason: they must survive.
    const OfficerId leftover = world.AddOfficer(CityId{2});
    SetMessageSpeed(5);
    SetDifficulty(kDifficultyHard);
    // The archive holds a single entry, so scenario 2 has nothing to read.
    EXPECT_EQ(LoadScenario(2).fault, FileFault::kUnreadable);
    ASSERT_TRUE(LoadScenario(1).ok());
    EXPECT_EQ(GetMessageSpeed(), 5);
    EXPECT_EQ(GetDifficulty(), kDifficultyHard);
    EXPECT_EQ(CurrentForce(), kNoForce);
    EXPECT_TRUE(IsOfficerDead(leftover));

    // City 48 is past the last city, which makes the scenario readable but damaged.
    scenario.forces[0].first_city = CityId{48};
    WriteSingleEntryArchive("SNDATA.JX", EncodeScenario(scenario));
    EXPECT_EQ(LoadScenario(1).fault, FileFault::kDamaged);
    world.ExpectConsistent();
}

TEST_F(GameFilesTest, AStandbyListIsTakenOnlyWhenSound) {
    EXPECT_FALSE(ReadStandbyOfficers(1));
    std::vector<OfficerData> officers(2);
    WriteSingleEntryArchive("TAIKI.JX", EncodeStandbyList(officers));
    EXPECT_EQ(ReadStandbyOfficers(1), officers);
    // Skill rows run from 0 to 15; one bad officer rejects the whole list.
    officers[1].profile.skill_row = 200;
    WriteSingleEntryArchive("TAIKI.JX", EncodeStandbyList(officers));
    EXPECT_FALSE(ReadStandbyOfficers(1));
}

TEST_F(GameFilesTest, RegisteredOfficersKeepTheirAgeAndNobodyElseComesBackWithThem) {
    EXPECT_FALSE(PrepareRegisteredOfficers().ok());
    EXPECT_FALSE(TestStateFlag(StateFlag::kRegisteredOfficers));

    SetOfficerCharm(kFirstRegisteredOfficer, 60);
    SetOfficerBirthValue(kFirstRegisteredOfficer, 64);  // 20 in the opening's year.
    SetOfficerStatus(kFirstRegisteredOfficer, OfficerStatus::kOfficer);
    ASSERT_TRUE(WriteRegisteredOfficers().ok());
    // He was serving when written, but is stored as dead, so reading the file puts nobody into
    // play by itself.
    EXPECT_EQ(DecodeRegisteredOfficers(*ReadWholeFile("A:NBDATA.JX"))->front().record.status, OfficerStatus::kDead);
    // Set after the file was written, so this charm must vanish when the file is read back.
    SetOfficerCharm(OfficerId{395}, 80);

    ASSERT_TRUE(PrepareRegisteredOfficers().ok());
    EXPECT_TRUE(TestStateFlag(StateFlag::kRegisteredOfficers));
    // The file preserves his age, not his year of birth: he is 20 again although the running game
    // is in another year.
    EXPECT_EQ(GetOfficerAge(kFirstRegisteredOfficer), 20);
    EXPECT_EQ(GetOfficerCharm(OfficerId{395}), 0);
    world.ExpectConsistent();
}

}  // namespace
}  // namespace tessaral
