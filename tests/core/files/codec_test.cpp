/*
 * Pins down the byte layout of save slots, scenarios and officer lists, and shows that decoding
 * restores what was encoded. The fixture builds a small world whose records the tests alter,
 * encode and read at fixed offsets. The last test damages that world in one way at a time and
 * compares the complaints of the consistency check.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/files/codec.h"
#include "core/files/consistency.h"
#include "core/records/items.h"
#include "core/rules/relations.h"
#include "core/rules/rosters.h"
#include "tests/support/core/test_world.h"

namespace tessaral {
namespace {

// Reads a little-endian number by starting at its last byte: 0x36, 0x01 becomes 0x0136. Using at()
// makes a read past the end throw instead of returning stray data.
unsigned At(const Bytes& bytes, std::size_t offset, std::size_t size) {
    unsigned value = 0;
    while (size-- > 0) value = value << 8 | bytes.at(offset + size);
    return value;
}

struct CodecTest : testing::Test {
    TestWorld world;
    const ForceId west = world.AddPlayerForce({1, 2});
    const ForceId east = world.AddForce({3});
    // Each force brings its ruler, so the vassal is officer 3 and has index 2 in the officer
    // tables.
    const OfficerId vassal = world.AddOfficer(CityId{1}, {.war = 77});
};

TEST_F(CodecTest, ASlotHasItsFieldsAtTheirOffsetsAndComesBackWhole) {
    // These values are set so that the fields checked below stand out from their defaults.
    SetDifficulty(kDifficultyHard);
    SetAlliance(west, east, 9);
    SetRelationFlag(east, west);
    SetEventBit(79);
    SetCityUnrest(CityId{2}, 3);
    SetCityInspected(CityId{2});
    GetCityProfile(CityId{2}).main_map_point = {5, -2};
    GetCityProfile(CityId{2}).market = true;
    AddForceWeapon(east, Weapon::kCatapult);
    SetForceImperial(east);
    SetForceDevWeapon(east, Weapon::kArmour);
    SetForceGiftKind(east, GiftKind::kItem);
    SetForceObjective(east, MakeSoldiersObjective(59999));
    SetForceObjective(west, MakeCityValueObjective(CityId{1}, CityAttribute::kDefence, 600));
    IncrementForceDefeats(east);
    SetOfficerActed(vassal);
    SetOfficerDebutMode(vassal, 2);
    SetOfficerFortune(vassal, 1);
    GetOfficerProfile(vassal).female = true;
    SetOfficerPledged(vassal);
    SetOfficerTrainingMonths(vassal, 12);
    GiveItem(item::kImperialSeal, vassal);

    const Bytes slot = EncodeSaveSlot({true, 200, 1, 4, "Liu"}, Game());
    ASSERT_EQ(slot.size(), 35996U);

    // Each base is a table's start plus whole records: the second city (30 bytes a record) and
    // force (77), and the third officer (31, 38 and 7 bytes in his three tables).
    constexpr std::size_t kState = 14, kCalendar = 591, kCity = 1001 + 30, kProfile = 2411 + 32, kForce = 3915 + 77;
    constexpr std::size_t kOfficer = 5532 + 2 * 31, kPerson = 17932 + 2 * 38, kExtra = 33132 + 2 * 7, kOwners = 35932;
    // A row may span neighbouring fields. The relation rows are 21 bytes wide: west to east holds
    // 64 + 9, for the alliance of 9 months, and east to west has 128 more for the flag set that
    // way alone. The last row reads two owners, 3 for the vassal with the seal above 0xFFFF for a
    // treasure without one.
    const struct {
        std::size_t offset, size;
        unsigned value;
    } fields[] = {
        {0, 2, 200},
        {2, 3, 0x040101},
        {5, 1, 'L'},
        {kState, 2, 100},
        {kState + 2, 2, 0x3003},
        {kState + 4, 2, 64},
        {kState + 35, 2, 1},
        {kState + 34 + 21 + 2, 1, 64 + 9},
        {kState + 34 + 42 + 1, 1, 128 + 64 + 9},
        {kState + 504, 3, 0x0B04FF},
        {kState + 511, 4, GetMonthlySeed()},
        {kState + 524, 1, 128},
        {kCalendar, 2, 200},
        {kCalendar + 6, 3, 0x020001},
        {kCity + 12, 2, 2500},
        {kCity + 16, 2, 4096 + 1536},
        {kCity + 23, 2, 0x01FF},
        {kCity + 29, 1, 255},
        {kProfile + 12, 4, 0xFF050301},
        {kProfile + 24, 4, 0xFFFE0005},
        {kProfile + 30, 2, 256 + 2},
        {kForce, 2, 2},
        {kForce + 6, 2, 0x2824},
        {kForce + 14, 4, 10000},
        {kForce + 22, 1, 3},
        {kForce + 25, 1, 40},
        {kForce + 51, 2, 0xFF0A},
        {kForce + 53, 4, 0x00FF0001},
        {kForce + 61, 4, 0xFFFF0000 + 59999},
        {kForce + 69, 2, 1},
        {5532, 4, 0x00030000},
        {kOfficer, 4, 0xFFFF0001},
        {kOfficer + 10, 2, 0x8400 + 7 * 8 + 2},
        {kOfficer + 12, 1, 77},
        {kOfficer + 18, 4, 0x01015AFF},
        {kOfficer + 22, 1, 64 + 63},
        {kOfficer + 23, 4, 0x80000000},
        {kPerson + 21, 1, 71},
        {kPerson + 30, 4, 0xFFFF0000 + 510},
        {kPerson + 34, 4, 0x00086488},
        {kExtra, 4, 0xFF64FFFF},
        {kExtra + 5, 2, 12 * 2048 + 256},
        {kOwners + 60, 4, 0x0003FFFF},
    };
    for (const auto& [offset, size, value] : fields) EXPECT_EQ(At(slot, offset, size), value) << "offset " << offset;

    // The round trip also covers fields that the table above does not list.
    EXPECT_TRUE(DecodeSaveSlot(slot) == Game());
    EXPECT_EQ(DecodeSaveSlotDescriptor(slot).ruler_name, "Liu");
}

TEST_F(CodecTest, AScenarioHoldsOnlyItsOwnOfficers) {
    Game().calendar.scenario_officer_count = 3;
    Bytes entry = EncodeScenario(Game());
    // The fixed part is 5532 less the 14 bytes of the slot descriptor. Then come 31 + 38 = 69
    // bytes per officer and 64 bytes of treasure owners; the 7-byte records of a save are left
    // out.
    EXPECT_EQ(entry.size(), 5518U + 69 * 3 + 64);
    EXPECT_TRUE(DecodeScenario(entry) == Game());

    // The names follow the three 31-byte records, so this overwrites the first name together with
    // its terminator.
    std::fill_n(entry.begin() + 5518 + 31 * 3, 9, 'x');
    EXPECT_FALSE(DecodeScenario(entry)) << "a name without an end";
    // The whole entry has 5789 bytes, so 5700 cuts into its end.
    EXPECT_FALSE(DecodeScenario(Slice(EncodeScenario(Game()), 0, 5700)));
}

TEST_F(CodecTest, StandbyOfficersComeOneByOneAndRegisteredOnesInTwoBlocks) {
    std::vector<OfficerData> officers(kRegisteredOfficerCount);
    // Using the second place makes the stride visible in the offsets below; the first would look
    // the same in both layouts for the record.
    officers[1] = CopyOfficerToBuffers(vassal);

    const Bytes standby = EncodeStandbyList(officers);
    EXPECT_EQ(At(standby, 69 + 12, 1), 77U);
    EXPECT_EQ(At(standby, 69 + 31, 1), unsigned{'O'});
    EXPECT_EQ(DecodeStandbyList(standby), officers);
    // Without its first byte the list is no longer a multiple of 69 bytes.
    EXPECT_FALSE(DecodeStandbyList(Slice(standby, 1)));

    // All 31-byte records come first, 3100 bytes for 100 officers, and the 38-byte profiles
    // follow.
    const Bytes registered = EncodeRegisteredOfficers(officers);
    EXPECT_EQ(registered.size(), 6900U);
    EXPECT_EQ(At(registered, 31 + 12, 1), 77U);
    EXPECT_EQ(At(registered, 3100 + 38, 1), unsigned{'O'});
    EXPECT_EQ(DecodeRegisteredOfficers(registered), officers);
}

TEST_F(CodecTest, TheConsistencyCheckFindsEachKindOfDamage) {
    // A city may lack a governor, so this must not count as damage.
    ClearOfficerGovernor(GetForceRuler(west));
    world.ExpectConsistent();

    // The comparison is with a list of exactly one complaint, so a single fault must not set off
    // others.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { GetOfficerRecord(vassal).next = GetForceRuler(west); }, "officer 1: is listed twice"},
        {[&] { GetOfficerRecord(vassal).next = OfficerId{401}; }, "officer 401: is in a city's list but has no slot"},
        {[&] { UnlinkOfficerFromCity(CityId{1}, vassal); }, "officer 3: is in no list"},
        {[&] { SetOfficerCity(vassal, CityId{2}); }, "officer 3: is in the list of another city"},
        {[&] { SetOfficerStatus(vassal, OfficerStatus::kDead); },
         "officer 3: is in a list that does not fit his status"},
        {[&] { SetOfficerGovernor(vassal); }, "officer 3: is a governor but does not head a serving list"},
        {[&] { SetOfficerSkillRow(vassal, 16); }, "officer 3: skill row is 16, not within 0..15"},
        {[&] { GetOfficerRecord(vassal).items = 1; }, "officer 3: his treasures are not those that name him as owner"},
        {[&] { SetForceRuler(east, vassal); }, "force 2: its ruler does not rule it"},
        {[&] { SetForceRuler(east, kNoOfficer); }, "city 3: belongs to a force without a ruler"},
        {[&] { SetCityOwner(CityId{9}, east); }, "city 9: is not in its owner's chain"},
        {[&] { GetCityRecord(CityId{2}).next_of_force = CityId{1}; }, "city 1: is chained twice"},
        {[&] { SetProvisionsBuyRate(0); }, "game: buy rate is 0, not within 1..7"},
    };
    const GameRecords sound = Game();
    for (const auto& [damage, complaint] : cases) {
        damage();
        EXPECT_EQ(FindInconsistencies(Game()), std::vector{complaint});
        // Restores the sound game, so that the damages do not add up.
        Game() = sound;
    }
}

}  // namespace
}  // namespace tessaral
