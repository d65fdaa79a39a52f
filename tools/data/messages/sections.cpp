/*
 * Gathers compiled message bodies and turns them into one byte image for each section. `LayOut`
 * first puts the numbered messages where their numbers fix them, then lets `PlaceAuxiliaries` fit
 * the shared bodies in behind them, and links the code last, because linking needs the numbers of
 * all the auxiliaries. The sections hold pointers into the collected entries, so nothing may be
 * added while a layout is under way.
 */
#include "tools/data/messages/sections.h"

#include <algorithm>

namespace tessaral::tools::messages {
namespace {

namespace bc = byte_code;

constexpr std::size_t kWordSize = 2;
/// Well clear of the numbers in use, so that a missing message is never mistaken for an auxiliary one.
constexpr int kFirstAuxiliaryIndex = 200;

/// What the gaps of an index point at: no text, and the result 0.
const Code& GapCode() {
    static const Code code = Code{bc::kStatement, bc::kReturn}.Add(Code::Literal(0)).AddMarker(bc::kEnd);
    return code;
}

/// Skips would take such a byte for a part of a marker.
bool HoldsMarkerByte(int number) { return (number & 0xFF) == bc::kMarker || number >> 8 == bc::kMarker; }

}  // namespace

struct Sections::Section {
    int Count() const { return static_cast<int>(codes.size()); }

    // The count and `index` + 1 offsets make `index` + 2 words, so a first message at index 5
    // costs 14 bytes of table, gaps included. The index must not lie below `Count()`, or the table
    // would be counted too small.
    std::size_t SizeWith(int index, const Code& code) const {
        return kWordSize * (index + 2) + GapCode().Size() + code_size + code.Size();
    }

    // Needs rising indexes: a lower one would make `resize` drop later entries while `code_size`
    // still counts them.
    void Put(int index, const Code& code) {
        codes.resize(index + 1);
        codes[index] = &code;
        code_size += code.Size();
    }

    Bytes Image(std::span<const int> auxiliary_numbers) const {
        // Offsets count from the start of the image, and the gap code is the first body. With
        // three entries the count and the offsets take 8 bytes, so gaps point at 8.
        const int gap_offset = static_cast<int>(kWordSize) * (Count() + 1);
        ByteWriter image;
        ByteWriter bodies;
        image.WriteU16(Count());
        bodies.WriteBytes(GapCode().Link({}));
        for (const Code* code : codes) {
            image.WriteU16(code ? gap_offset + std::ssize(bodies.Data()) : gap_offset);
            if (code) bodies.WriteBytes(code->Link(auxiliary_numbers));
        }
        image.WriteBytes(bodies.Data());
        return image.Take();
    }

    std::vector<const Code*> codes;  ///< Filled in rising order; null in the gaps.
    std::size_t code_size = 0;
};

void Sections::AddMessage(int number, Code body, Location where) {
    messages_[number] = {body.AddMarker(bc::kEnd), where};
}

AuxiliaryId Sections::AddAuxiliary(Code body, Location where) {
    if (const std::optional<AuxiliaryId> called = body.AsSingleCall()) return *called;
    body.AddMarker(bc::kEnd);
    // The size before the push is the place that the new entry will take, so an id is also an
    // index into the result of `PlaceAuxiliaries`.
    const auto [entry, is_new] = auxiliary_ids_.emplace(body, AuxiliaryId{static_cast<int>(auxiliaries_.size())});
    if (is_new) auxiliaries_.push_back({body, where});
    return entry->second;
}

std::vector<int> Sections::PlaceAuxiliaries(std::vector<Section>& sections) const {
    const auto place = [&sections](const Entry& entry) {
        for (int at = bc::kSectionCount - 1; at > 0; --at) {
            const int base = at * bc::kMessagesPerSection;
            // Behind 40 messages the first try is 200, behind 230 it is 230; `SizeWith` charges
            // for the gaps that this opens.
            int index = std::max(sections[at].Count(), kFirstAuxiliaryIndex);
            while (HoldsMarkerByte(base + index)) ++index;
            if (index < bc::kMessagesPerSection &&
                sections[at].SizeWith(index, entry.code) <= bc::SectionCapacity(at)) {
                sections[at].Put(index, entry.code);
                return base + index;
            }
        }
        throw SourceError(entry.where, "no section has room left for this text");
    };
    std::vector<int> numbers;
    for (const Entry& entry : auxiliaries_) numbers.push_back(place(entry));
    return numbers;
}

std::vector<Bytes> Sections::LayOut() const {
    std::vector<Section> sections(bc::kSectionCount);
    // The map yields rising numbers, and so rising indexes within each section, as `Put` needs.
    for (const auto& [number, entry] : messages_) {
        const int at = number / bc::kMessagesPerSection;
        const int index = number % bc::kMessagesPerSection;
        if (sections[at].SizeWith(index, entry.code) > bc::SectionCapacity(at)) {
            throw SourceError(entry.where, "section " + std::to_string(at) + " grows beyond its " +
                                               std::to_string(bc::SectionCapacity(at)) +
                                               " bytes here; move long bodies into phrases or scenes");
        }
        sections[at].Put(index, entry.code);
    }
    const std::vector<int> auxiliary_numbers = PlaceAuxiliaries(sections);
    std::vector<Bytes> images;
    for (const Section& section : sections) images.push_back(section.Image(auxiliary_numbers));
    return images;
}

}  // namespace tessaral::tools::messages
