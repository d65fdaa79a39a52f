/*
 * Turns saved games, scenarios and officer lists into bytes and back. Each record has one LayOut
 * template, which runs with a Writer to encode and with a Reader to decode, so both directions
 * share a single field order. Moving, adding or resizing a field therefore changes the file format
 * for both. Since LayOut takes its record by mutable reference, the encoders work on copies. The
 * decoders hand out what they read only if the reader reports a whole read.
 */
#include "core/files/codec.h"

#include <algorithm>

#include "core/files/field_io.h"

namespace tessaral {
namespace {

using field_io::Bits;
using field_io::Reader;
using field_io::Writer;

// Each LayOut goes through a record's fields in file order. Where the stored form of a field is not its own, it goes
// through a local variable: filled from the field before, for writing, and put back after, for reading.

template <typename Io>
void LayOut(Io& io, OfficerRecord& r) {
    // No officer is stored as 0, and 0 is read back as no officer. When writing, the last step
    // puts back what was there.
    int previous = IsNoOfficer(r.previous) ? 0 : r.previous.number();
    io.U16(previous);
    r.previous = previous == 0 ? kNoOfficer : OfficerId{previous};
    io.U16(r.next);
    io.U16(r.fame);
    io.U16(r.experience);
    io.U16(r.soldiers);
    // A mask sets the room a field has: status, lifespan and skill_count hold 0 to 7, debut_mode 0
    // to 3. Masks in one word must not overlap, and 0x0200 belongs to no field here.
    io.PackedU16(Bits(0x0007, r.status), Bits(0x0038, r.lifespan), Bits(0x0040, r.rough_spoken),
                 Bits(0x0080, r.governor), Bits(0x0100, r.discontent), Bits(0x0400, r.acted),
                 Bits(0x3800, r.skill_count), Bits(0xC000, r.debut_mode));
    io.U8(r.war);
    io.U8(r.intelligence);
    io.U8(r.politics);
    io.U8(r.charm);
    io.U8(r.training);
    io.U8(r.morale);
    io.U8(r.rank);
    io.U8(r.loyalty);
    io.U8(r.city);
    io.U8(r.force);
    io.PackedU8(Bits(0x3F, r.duties), Bits(0xC0, r.fortune));
    io.U32(r.items);
    io.U32(r.skills);
}

template <typename Io>
void LayOut(Io& io, OfficerProfile& p) {
    io.Text(p.name, kMaxOfficerNameBytes);
    io.Text(p.style_name, kMaxStyleNameBytes);
    io.U8(p.compatibility);
    io.U8(p.birth_value);
    io.U8(p.clan);
    io.U8(p.skill_row);
    // No count is stored, so the length of the array is itself part of the format.
    for (Skill& skill : p.learnable_skills) io.U8(skill);
    io.U16(p.portrait);
    io.U16(p.relative);
    // Honour and ambition have four bits each and hold 0 to 15; calm and valour have three and
    // hold 0 to 7.
    io.PackedU16(Bits(0x000F, p.honour), Bits(0x00F0, p.ambition), Bits(0x0700, p.calm), Bits(0x3800, p.valour),
                 Bits(0x4000, p.female));
    io.U16(p.known_formations);
}

template <typename Io>
void LayOut(Io& io, OfficerExtra& e) {
    io.U8(e.holding_force);
    io.U8(e.shunned_force);
    io.U8(e.vigour);
    io.U8(e.battle_unit);
    io.U8(e.formation);
    // Four bits give training_months a range of 0 to 15, enough for a year on the road;
    // hold_months ends at 7.
    io.PackedU16(Bits(0x0007, e.ailment), Bits(0x0008, e.planted_agent), Bits(0x0070, e.hold_months),
                 Bits(0x0080, e.in_army), Bits(0x0100, e.pledged), Bits(0x0400, e.chosen),
                 Bits(0x7800, e.training_months), Bits(0x8000, e.unselectable));
}

template <typename Io>
void LayOut(Io& io, CityRecord& r) {
    io.U32(r.reserve);
    io.U16(r.serving_head);
    io.U16(r.free_head);
    io.U16(r.hidden_head);
    io.U16(r.trainee_head);
    io.U16(r.population);
    io.U16(r.defence);
    // The mask of the flags has a gap: they take bits 0 to 6 and 11 to 12, and unrest sits between
    // them in bits 9 and 10. A new flag must not use those two.
    io.PackedU16(Bits(0x187F, r.flags), Bits(0x0600, r.unrest));
    io.U16(r.development);
    io.U16(r.commerce);
    // Holds the place of a byte without a field, so that those after it keep their offsets.
    io.Unused(1);
    io.U8(r.next_of_force);
    io.U8(r.owner);
    io.U8(r.flood_control);
    io.U8(r.loyalty);
    io.U8(r.reserve_morale);
    io.U8(r.reserve_training);
    io.U8(r.unrest_force);
}

template <typename Io>
void LayOut(Io& io, CityProfile& p) {
    io.Text(p.name, kMaxCityNameBytes);
    io.Unused(7);
    for (CityId& neighbour : p.neighbours) io.U8(neighbour);
    io.U16(p.max_development);
    // Both points are stored x first, as signed numbers, so negative coordinates survive.
    for (Point* point : {&p.country_point, &p.main_map_point}) {
        io.S16(point->x);
        io.S16(point->y);
    }
    io.U16(p.max_commerce);
    io.PackedU16(Bits(0x0001, p.waterside), Bits(0x0002, p.seasonal_colours), Bits(0x0100, p.market));
}

template <typename Io>
void LayOut(Io& io, ForceObjective& o) {
    io.U16(o.kind);
    io.U16(o.city);
    io.U16(o.force);
    io.U16(o.person);
    io.U16(o.amount);
    // No attribute is stored as -1, hence the signed field. Any negative number is read back as
    // none.
    int attribute = o.attribute ? ToNumber(*o.attribute) : -1;
    io.S16(attribute);
    o.attribute = attribute < 0 ? std::nullopt : std::optional(static_cast<CityAttribute>(attribute));
    io.PackedU16(Bits(0x0001, o.closed), Bits(0x0002, o.met), Bits(0x0004, o.first_step_done));
}

template <typename Io>
void LayOut(Io& io, ForceRecord& r) {
    // The parts of the joint operation lie scattered through the file's record, so the order below
    // follows the file and not the structure.
    JointOperation& operation = r.joint_operation;
    io.U16(r.ruler);
    io.U16(r.soldier_hundreds);
    io.U16(operation.gift);
    io.PackedU16(Bits(0x0003, operation.months), Bits(0x0004, r.emperor), Bits(0x0030, operation.gift_kind),
                 Bits(0x0FC0, r.known_weapons), Bits(0x7000, r.development.weapon));
    // The months have a word to themselves, of which six bits are used, for 0 to 63.
    io.PackedU16(Bits(0x003F, r.development.months));
    io.U16(r.reputation);
    io.U16(r.advisor);
    io.U32(r.gold);
    io.U32(r.provisions);
    io.U8(r.first_city);
    io.Unused(1);
    io.U8(r.main_enemy);
    for (std::uint8_t& hostility : r.hostility) io.U8(hostility);
    io.U8(operation.partner);
    io.U8(operation.target);
    io.U8(operation.target_owner);
    io.Unused(1);
    io.U8(r.development.partner);
    io.U8(r.commands_left);
    io.U8(r.request_city);
    // The objective is embedded here and takes 14 bytes: seven fields of two bytes each. A change
    // to its layout shifts the rest of every force.
    LayOut(io, r.objective);
    io.U16(r.victories);
    io.U16(r.defeats);
    io.Unused(6);
}

template <typename Io>
void LayOut(Io& io, std::bitset<kEventBitCount>& events) {
    constexpr int kBitsPerByte = 8;
    // Event n is bit n % 8 of byte n / 8, lowest bit first: event 79 is the top bit of byte 9. The
    // number of events must be a multiple of 8, or test would throw on the last byte.
    for (int first = 0; first < kEventBitCount; first += kBitsPerByte) {
        unsigned byte = 0;
        for (int bit = 0; bit < kBitsPerByte; ++bit) byte |= unsigned{events.test(first + bit)} << bit;
        io.U8(byte);
        // When writing, this sets each event to the value it already had.
        for (int bit = 0; bit < kBitsPerByte; ++bit) events.set(first + bit, (byte >> bit & 1) != 0);
    }
}

template <typename Io>
void LayOut(Io& io, GameState& s) {
    GameSettings& settings = s.settings;
    io.Unused(1, 100);
    io.Unused(1);
    io.PackedU16(Bits(0x0FFF, settings.options), Bits(0x7000, settings.display_option));
    io.PackedU16(Bits(0x001F, settings.flags), Bits(0x0060, settings.difficulty));
    io.U16(settings.fiction);
    io.U16(s.standby_cursor);
    io.U8(settings.message_speed);
    io.U8(s.scenario);
    io.U8(s.turn_index);
    for (ForceId& force : s.turn_order) io.U8(force);
    for (bool& player : s.player) {
        // A bool takes a whole byte here. When reading, 1 alone marks a player, and any other
        // value counts as none.
        int mark = player ? 1 : 0;
        io.U8(mark);
        player = mark == 1;
    }
    // One byte for each ordered pair of forces, row by row. The alliance has six bits, so it
    // cannot be stored beyond 63 months.
    for (auto& row : s.relations) {
        for (ForceRelation& r : row)
            io.PackedU8(Bits(0x3F, r.alliance_months), Bits(0x40, r.share_border), Bits(0x80, r.has_aided));
    }
    io.Unused(7);
    io.Unused(1, 255);
    io.U8(s.buy_rate);
    io.U8(s.sell_rate);
    io.U32(s.general_seed);
    io.U32(s.monthly_seed);
    LayOut(io, s.events);
    io.U16(s.month_counter);
    io.Unused(50);
}

template <typename Io>
void LayOut(Io& io, CalendarRecord& c) {
    io.U16(c.year);
    // LayOutGame takes the number of officers in a scenario from this field, so the calendar must
    // be laid out before them.
    io.U16(c.scenario_officer_count);
    io.U16(c.standby_count);
    io.U8(c.month);
    io.U8(c.season);
    io.U8(c.ruler_count);
    for (std::uint8_t& colour : c.force_colours) io.U8(colour);
    for (std::uint8_t& year : c.debut_years) io.U8(year);
}

template <typename Io>
void LayOut(Io& io, SaveSlotDescriptor& d) {
    // These fields must add up to kSaveSlotDescriptorSize, because DecodeSaveSlot skips that many
    // bytes without reading them.
    io.U16(d.year);
    io.U8(d.month);
    io.U8(d.used);
    io.U8(d.scenario);
    io.Text(d.ruler_name, kMaxOfficerNameBytes);
}

// The forwarding reference lets this take both the arrays of the game and the temporary spans made
// in LayOutGame.
template <typename Io, typename Table>
void LayOutEach(Io& io, Table&& table) {
    for (auto& record : table) LayOut(io, record);
}

enum class GameFile { kSavedGame, kScenario };

template <typename Io>
void LayOutGame(Io& io, GameRecords& game, GameFile file) {
    LayOut(io, game.state);
    LayOut(io, game.calendar);
    LayOutEach(io, game.cities);
    LayOutEach(io, game.city_profiles);
    LayOutEach(io, game.forces);

    // A scenario holds as many officers as its calendar says, while a saved game holds them all.
    // When reading, the calendar has just been filled from the same bytes.
    const int stored = file == GameFile::kScenario ? game.calendar.scenario_officer_count : kOfficerCount;
    // The cap keeps a count larger than the table from running past its end.
    const auto officers = static_cast<std::size_t>(std::min(stored, kOfficerCount));
    LayOutEach(io, std::span(game.officers).first(officers));
    // All records come first and then all profiles, unlike the standby list, which keeps each pair
    // together.
    LayOutEach(io, std::span(game.officer_profiles).first(officers));
    // A scenario has no extras, so after reading one they are as GameRecords made them.
    if (file == GameFile::kSavedGame) LayOutEach(io, game.officer_extras);
    for (OfficerId& owner : game.item_owners) io.U16(owner);
}

template <typename Io>
void LayOutStandbyList(Io& io, std::vector<OfficerData>& officers) {
    // The number of officers is not stored; the reader's side must size the list beforehand.
    for (OfficerData& officer : officers) {
        LayOut(io, officer.record);
        LayOut(io, officer.profile);
    }
}

template <typename Io>
void LayOutRegisteredOfficers(Io& io, std::vector<OfficerData>& officers) {
    // The file has a fixed number of places. A shorter list is filled up with default officers, a
    // longer one is cut, and an empty one is sized for reading.
    officers.resize(kRegisteredOfficerCount);
    for (OfficerData& officer : officers) LayOut(io, officer.record);
    for (OfficerData& officer : officers) LayOut(io, officer.profile);
}

template <typename Value>
std::optional<Value> IfReadWhole(const Reader& reader, const Value& value) {
    // The judgement comes after the layout has run, so a short read is noticed here and not field
    // by field.
    return reader.ReadWhole() ? std::optional(value) : std::nullopt;
}

}  // namespace

Bytes EncodeSaveSlot(SaveSlotDescriptor descriptor, GameRecords records) {
    Writer writer;
    // The descriptor goes first, so that it can be read without the game behind it.
    LayOut(writer, descriptor);
    LayOutGame(writer, records, GameFile::kSavedGame);
    return writer.Take();
}

std::optional<GameRecords> DecodeSaveSlot(ByteSpan bytes) {
    Reader reader(bytes);
    GameRecords records;
    // Steps over the descriptor, whose contents are not needed for the game.
    reader.Unused(kSaveSlotDescriptorSize);
    LayOutGame(reader, records, GameFile::kSavedGame);
    return IfReadWhole(reader, records);
}

SaveSlotDescriptor DecodeSaveSlotDescriptor(ByteSpan bytes) {
    Reader reader(Slice(bytes, 0, kSaveSlotDescriptorSize));
    SaveSlotDescriptor descriptor;
    LayOut(reader, descriptor);
    // A failed read gives a default descriptor instead of nothing, so a list of slots can be shown
    // regardless.
    return IfReadWhole(reader, descriptor).value_or(SaveSlotDescriptor{});
}

Bytes EncodeScenario(GameRecords records) {
    Writer writer;
    // Officers beyond scenario_officer_count are not written, so the count must be right before
    // this is called.
    LayOutGame(writer, records, GameFile::kScenario);
    return writer.Take();
}

std::optional<GameRecords> DecodeScenario(ByteSpan bytes) {
    Reader reader(bytes);
    GameRecords records;
    LayOutGame(reader, records, GameFile::kScenario);
    return IfReadWhole(reader, records);
}

Bytes EncodeStandbyList(std::span<const OfficerData> officers) {
    Writer writer;
    std::vector<OfficerData> copy(officers.begin(), officers.end());
    LayOutStandbyList(writer, copy);
    return writer.Take();
}

std::optional<std::vector<OfficerData>> DecodeStandbyList(ByteSpan bytes) {
    Reader reader(bytes);
    // The size of the file gives the number of officers. The division rounds down, so bytes that
    // do not fill an officer are left over for ReadWhole to judge.
    std::vector<OfficerData> officers(bytes.size() / kOfficerDataSize);
    LayOutStandbyList(reader, officers);
    return IfReadWhole(reader, officers);
}

Bytes EncodeRegisteredOfficers(std::span<const OfficerData> officers) {
    Writer writer;
    // The copy also takes the resizing, so the caller's list keeps its length.
    std::vector<OfficerData> copy(officers.begin(), officers.end());
    LayOutRegisteredOfficers(writer, copy);
    return writer.Take();
}

std::optional<std::vector<OfficerData>> DecodeRegisteredOfficers(ByteSpan bytes) {
    Reader reader(bytes);
    // Left empty on purpose, since LayOutRegisteredOfficers gives it its size.
    std::vector<OfficerData> officers;
    LayOutRegisteredOfficers(reader, officers);
    return IfReadWhole(reader, officers);
}

}  // namespace tessaral
