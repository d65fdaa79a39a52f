/*
 * Unpacks entries of an archive that is held whole in memory. FindEntry picks out an entry's
 * symbols, size and packed data, CodeReader turns the packed bits into numbers, and DecodeLzData
 * turns those into table symbols or copies of earlier output. The spans in Entry point into the
 * caller's archive, which must therefore stay alive until decoding ends.
 */
#include "framework/files/lz_archive.h"

#include <climits>
#include <utility>

#include "framework/files/game_files.h"

namespace tessaral {
namespace {

constexpr std::size_t kFreeEntryBytes = 4;
/// Entries are smaller than 64 KB, so no distance or length needs more bits than this.
constexpr int kWidestCode = 17;

class CodeReader {
public:
    explicit CodeReader(ByteSpan packed) : packed_(packed) {}

    /// Nothing when the data ends inside the code, or the code is too wide to mean anything.
    std::optional<std::size_t> ReadLzCode() {
        int width = 1;
        while (ReadBit()) {
            if (++width > kWidestCode) return std::nullopt;
        }
        // The leading 1 supplies the power of two in the code's value. For the bits 1 0 0 1 the
        // width is 2, the value goes 1, 2, 5, and the result is 3.
        std::size_t value = 1;
        for (; width > 0; --width) value = value << 1 | (ReadBit() ? 1 : 0);
        // ReadBit gives zeros past the end but goes on counting, so one test after the whole code
        // finds the overrun. A code that ends on the very last bit is still accepted.
        if (bits_read_ > packed_.size() * CHAR_BIT) return std::nullopt;
        return value - 2;
    }

private:
    bool ReadBit() {
        const std::size_t byte = bits_read_ / CHAR_BIT;
        const std::size_t shift = CHAR_BIT - 1 - bits_read_++ % CHAR_BIT;
        return byte < packed_.size() && (packed_[byte] >> shift & 1) != 0;
    }

    ByteSpan packed_;
    std::size_t bits_read_ = 0;
};

struct Entry {
    ByteSpan symbols;
    ByteSpan packed;
    std::size_t size = 0;
};

std::optional<Entry> FindEntry(ByteSpan archive, int index) {
    if (index < 0) return std::nullopt;
    ByteReader reader(archive);
    Entry entry;
    reader.Skip(kLzHeaderSize);
    entry.symbols = reader.ReadBytes(kLzSymbolCount);
    reader.Skip(static_cast<std::size_t>(index) * kLzDirectoryEntrySize + kFreeEntryBytes);
    // The cast keeps the low 16 bits of the stored size, so an entry never asks for more than
    // 65,535 bytes.
    entry.size = static_cast<std::uint16_t>(reader.ReadU32BigEndian());
    entry.packed = Slice(archive, reader.ReadU32BigEndian());
    if (!reader.Ok()) return std::nullopt;
    return entry;
}

}  // namespace

bool DecodeLzData(ByteSpan packed, ByteSpan symbols, MutableByteSpan destination) {
    if (symbols.size() < kLzSymbolCount) return false;
    CodeReader reader(packed);
    // Decoding stops once the destination is full, whatever packed data is left. An empty
    // destination succeeds without reading a code.
    for (std::size_t done = 0; done < destination.size();) {
        const std::optional<std::size_t> code = reader.ReadLzCode();
        if (!code) return false;
        if (*code < kLzSymbolCount) {
            destination[done++] = symbols[*code];
            continue;
        }
        const std::size_t distance = *code - kLzSymbolCount;
        const std::optional<std::size_t> length_code = reader.ReadLzCode();
        // Code 256 would mean a distance of 0, and a distance above `done` would reach back before
        // the first byte written.
        if (!length_code || distance == 0 || distance > done) return false;
        // With 10 bytes done, code 258 and length code 2, the distance is 2 and the end 15: bytes
        // 8 and 9 are repeated into positions 10 to 14.
        const std::size_t end = done + *length_code + kLzShortestCopy;
        if (end > destination.size()) return false;
        // Byte by byte, because a copy may overlap what it writes.
        for (; done < end; ++done) destination[done] = destination[done - distance];
    }
    return true;
}

std::size_t ReadLzEntry(ByteSpan archive, int index, MutableByteSpan buffer) {
    const std::optional<Entry> entry = FindEntry(archive, index);
    if (!entry || entry->size > buffer.size()) return 0;
    return DecodeLzData(entry->packed, entry->symbols, buffer.first(entry->size)) ? entry->size : 0;
}

std::optional<Bytes> ReadLzEntry(ByteSpan archive, int index) {
    const std::optional<Entry> entry = FindEntry(archive, index);
    if (!entry) return std::nullopt;
    Bytes bytes(entry->size);
    if (!DecodeLzData(entry->packed, entry->symbols, bytes)) return std::nullopt;
    return bytes;
}

Bytes LoadLzEntry(std::string_view name, int index, std::size_t minimum_size) {
    // The loaded file is a temporary that lasts until ReadLzEntry has returned; the entry holds
    // its own bytes.
    std::optional<Bytes> entry = ReadLzEntry(LoadDataFile(name), index);
    if (!entry || entry->size() < minimum_size) FailDataFile(name);
    return std::move(*entry);
}

}  // namespace tessaral
