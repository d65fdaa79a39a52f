// Writers for the two archive formats that the game reads. Both give the same bytes for the same entries, and throw
// std::length_error for an entry of more than `kMaxArchiveEntrySize` bytes.
#pragma once

#include <cstddef>
#include <span>

#include "framework/base/bytes.h"

namespace tessaral::tools {

inline constexpr std::size_t kMaxArchiveEntrySize = 0xFFFF;

/// A directory followed by the entries as they are.
Bytes WriteIndexedArchive(std::span<const Bytes> entries);

/// A symbol table, a directory and the entries, each packed on its own.
Bytes WriteLzArchive(std::span<const Bytes> entries);

}  // namespace tessaral::tools
