/*
 * Cuts spans down to what is there, and turns raw bytes into numbers and texts and back. Each read
 * or skip goes through `ReadBytes`, which checks the length, moves the position and clears `ok_`;
 * a read that fails there yields an empty span, which the number readers join to 0. The writer
 * splits its wider numbers into single bytes, lowest first except in the big-endian form, and
 * appends them to one growing vector.
 */
#include "framework/base/bytes.h"

#include <algorithm>
#include <climits>

namespace tessaral {
namespace {

template <typename Span>
Span SliceOf(Span bytes, std::size_t offset, std::size_t count) {
    if (offset >= bytes.size()) return {};
    // Subtracts instead of adding offset and count, which would overflow with the default count,
    // the largest `size_t`. With 10 bytes and offset 4, that count is cut to 6.
    return bytes.subspan(offset, std::min(count, bytes.size() - offset));
}

/// The number whose bytes run from the most significant, `first`, to the least.
template <typename Iterator>
std::uint32_t JoinBytes(Iterator first, Iterator last) {
    std::uint32_t value = 0;
    for (; first != last; ++first) value = value << CHAR_BIT | *first;
    return value;
}

// Walks the span backwards, so that its last byte is joined first: 34 12 gives 0x12, then 0x1234.
std::uint32_t LittleEndian(ByteSpan bytes) { return JoinBytes(bytes.rbegin(), bytes.rend()); }

}  // namespace

ByteSpan Slice(ByteSpan bytes, std::size_t offset, std::size_t count) { return SliceOf(bytes, offset, count); }

MutableByteSpan MutableSlice(MutableByteSpan bytes, std::size_t offset, std::size_t count) {
    return SliceOf(bytes, offset, count);
}

std::size_t CopyBytes(ByteSpan source, MutableByteSpan destination) {
    const std::size_t count = std::min(source.size(), destination.size());
    std::copy_n(source.begin(), count, destination.begin());
    return count;
}

Bytes TextToBytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string BytesToText(ByteSpan bytes) { return {bytes.begin(), bytes.end()}; }

std::uint8_t ByteReader::ReadU8() { return static_cast<std::uint8_t>(LittleEndian(ReadBytes(1))); }

std::uint16_t ByteReader::ReadU16() {
    return static_cast<std::uint16_t>(LittleEndian(ReadBytes(sizeof(std::uint16_t))));
}

std::uint32_t ByteReader::ReadU32() { return LittleEndian(ReadBytes(sizeof(std::uint32_t))); }

std::uint32_t ByteReader::ReadU32BigEndian() {
    const ByteSpan bytes = ReadBytes(sizeof(std::uint32_t));
    return JoinBytes(bytes.begin(), bytes.end());
}

ByteSpan ByteReader::ReadBytes(std::size_t count) {
    if (count > Remaining()) {
        ok_ = false;
        // Uses up the rest as well, so that later reads of one byte or more fail too, instead of
        // decoding from the wrong place.
        position_ = bytes_.size();
        return {};
    }
    position_ += count;
    return bytes_.subspan(position_ - count, count);
}

void ByteReader::ReadInto(MutableByteSpan destination) {
    // A count of 0 means that the read failed or that `destination` is empty, and then the fill
    // does nothing.
    if (CopyBytes(ReadBytes(destination.size()), destination) == 0) {
        std::fill(destination.begin(), destination.end(), 0);
    }
}

std::string ByteReader::ReadText(std::size_t field_size) {
    const ByteSpan field = ReadBytes(field_size);
    // Without a NUL the whole field is the text. The position has moved past the full field either
    // way.
    return {field.begin(), std::find(field.begin(), field.end(), 0)};
}

void ByteReader::Seek(std::size_t position) {
    // Starting from 0 lets `Skip` treat a position beyond the end as a failed read. Seeking back
    // does not set `ok_` again.
    position_ = 0;
    Skip(position);
}

void ByteWriter::WriteU16(std::int64_t value) {
    WriteU8(value);
    WriteU8(value >> CHAR_BIT);
}

void ByteWriter::WriteU32(std::int64_t value) {
    WriteU16(value);
    WriteU16(value >> (2 * CHAR_BIT));
}

void ByteWriter::WriteU32BigEndian(std::int64_t value) {
    for (int byte = sizeof(std::uint32_t) - 1; byte >= 0; --byte) WriteU8(value >> (byte * CHAR_BIT));
}

void ByteWriter::WriteBytes(ByteSpan bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

void ByteWriter::WriteText(std::string_view text, std::size_t field_size) {
    // Cut first, so that the subtraction below cannot wrap. A text that fills the field gets no
    // NUL.
    text = text.substr(0, field_size);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    Fill(field_size - text.size());
}

void ByteWriter::Fill(std::size_t count, std::uint8_t value) { bytes_.resize(bytes_.size() + count, value); }

}  // namespace tessaral
