// An archive of packed entries, and its decoder.
//
// The file: 16 free bytes; a table of 256 symbols; for each entry 4 free bytes, the unpacked size and the file offset
// of the packed data (both 32-bit big-endian). The number of entries is not stored.
//
// Packed data is a stream of codes, most significant bit first. A code is n one-bits, a zero-bit and n + 1 bits v; its
// value is 2^(n+1) - 2 + v. A value below 256 stands for that symbol of the table. A higher one copies from
// (value - 256) bytes back, for the next code's value + 3 bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "framework/base/bytes.h"

namespace tessaral {

inline constexpr std::size_t kLzHeaderSize = 16;
inline constexpr std::size_t kLzSymbolCount = 256;
inline constexpr std::size_t kLzDirectoryEntrySize = 12;
inline constexpr std::size_t kLzShortestCopy = 3;

/// Fills `destination` exactly. False when the data ends early or a copy would leave the destination.
bool DecodeLzData(ByteSpan packed, ByteSpan symbols, MutableByteSpan destination);

/// Unpacks an entry of the whole file `archive` into `buffer`. Returns its size; 0 when it is damaged or does not fit.
std::size_t ReadLzEntry(ByteSpan archive, int index, MutableByteSpan buffer);
std::optional<Bytes> ReadLzEntry(ByteSpan archive, int index);

/// One entry of an archive that the game cannot do without; see `FailDataFile`.
Bytes LoadLzEntry(std::string_view name, int index, std::size_t minimum_size = 0);

}  // namespace tessaral
