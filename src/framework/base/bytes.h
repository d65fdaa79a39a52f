// Raw bytes, and the little-endian reader and writer through which every file layout is decoded and encoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaral {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;
using MutableByteSpan = std::span<std::uint8_t>;

/// The part of `bytes` that starts at `offset` and is at most `count` long; empty when the offset is beyond the end.
ByteSpan Slice(ByteSpan bytes, std::size_t offset, std::size_t count = std::dynamic_extent);
MutableByteSpan MutableSlice(MutableByteSpan bytes, std::size_t offset, std::size_t count = std::dynamic_extent);

/// Copies as much of `source` as fits and returns how much that was.
std::size_t CopyBytes(ByteSpan source, MutableByteSpan destination);

Bytes TextToBytes(std::string_view text);
std::string BytesToText(ByteSpan bytes);

/// Reads values one after another. Reading past the end gives zeros and clears `Ok`, so that a decoder checks once,
/// when it is done.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : bytes_(bytes) {}

    std::uint8_t ReadU8();
    std::uint16_t ReadU16();
    std::uint32_t ReadU32();
    std::int8_t ReadS8() { return static_cast<std::int8_t>(ReadU8()); }
    std::int16_t ReadS16() { return static_cast<std::int16_t>(ReadU16()); }
    std::int32_t ReadS32() { return static_cast<std::int32_t>(ReadU32()); }
    std::uint32_t ReadU32BigEndian();

    /// The next `count` bytes; empty when there are not so many.
    ByteSpan ReadBytes(std::size_t count);
    /// Fills `destination`, with zeros when there are not so many bytes.
    void ReadInto(MutableByteSpan destination);
    /// A text in a field of `field_size` bytes, up to its first NUL.
    std::string ReadText(std::size_t field_size);

    void Skip(std::size_t count) { ReadBytes(count); }
    void Seek(std::size_t position);

    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return Remaining() == 0; }
    bool Ok() const { return ok_; }

private:
    ByteSpan bytes_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

/// Appends values to a growing buffer. Each number is cut to the width written, so negative ones may be passed too.
class ByteWriter {
public:
    void WriteU8(std::int64_t value) { bytes_.push_back(static_cast<std::uint8_t>(value)); }
    void WriteU16(std::int64_t value);
    void WriteU32(std::int64_t value);
    void WriteU32BigEndian(std::int64_t value);
    void WriteBytes(ByteSpan bytes);
    /// A text in a field of `field_size` bytes: cut to fit, or padded with NULs.
    void WriteText(std::string_view text, std::size_t field_size);
    void Fill(std::size_t count, std::uint8_t value = 0);

    std::size_t Size() const { return bytes_.size(); }
    const Bytes& Data() const { return bytes_; }
    Bytes Take() { return std::exchange(bytes_, {}); }

private:
    Bytes bytes_;
};

}  // namespace tessaral
