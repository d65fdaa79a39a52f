/*
 * Provides scratch space backed by one memory block or, when that cannot be allocated, by a file.
 * Open chooses the backing, Reserve hands out adjoining areas by advancing a counter, and Read and
 * Write limit a transfer to its area before passing it to the backing in use. Close sets the
 * counter back, so areas reserved before it must not be used afterwards.
 */
#include "framework/files/swap_file.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/game_folder.h"

namespace tessaral {
namespace {

constexpr std::size_t kFillPieceSize = 32'768;

bool CreateFilledFile() {
    DosFile file;
    if (!file.Open(platform::kSwapFile, FileAccess::kCreate)) return false;
    const std::array<std::uint8_t, kFillPieceSize> zeros{};
    for (std::size_t written = 0; written < kSwapFileSize; written += zeros.size()) {
        // The size is no multiple of the piece: after 39 full pieces 22,048 bytes remain, and the
        // last write is limited to them.
        const ByteSpan piece = Slice(zeros, 0, kSwapFileSize - written);
        if (file.Write(piece) != piece.size()) return false;
    }
    return true;
}

bool ProvideFile() {
    DosFile file;
    return (file.Open(platform::kSwapFile, FileAccess::kReadWrite) && file.Size() == kSwapFileSize) ||
           CreateFilledFile();
}

// An offset beyond the area gives no room at all, where a plain subtraction would wrap to a huge
// number.
std::size_t RoomAfter(const SwapArea& area, std::size_t offset) { return area.size - std::min(offset, area.size); }

}  // namespace

bool SwapFile::Open(std::size_t limit) {
    // This test comes before Close, so a refused limit leaves a space that is already open as it
    // was.
    if (limit > kSwapFileSize) return false;
    Close();
    const bool has_file = ProvideFile();
    if (memory_.Allocate(kSwapFileSize)) return true;
    return has_file && file_.Open(platform::kSwapFile, FileStorage::kOpenedPerAccess, FileAccess::kReadWrite);
}

void SwapFile::Close() {
    memory_.Free();
    file_.Close();
    reserved_ = 0;
}

std::optional<SwapArea> SwapFile::Reserve(std::size_t size) {
    // `reserved_` never exceeds the total, so the subtraction cannot wrap. With 1,000,000 bytes
    // reserved, 300,000 more just fit.
    if (size > kSwapFileSize - reserved_) return std::nullopt;
    reserved_ += size;
    return SwapArea{reserved_ - size, size};
}

std::size_t SwapFile::Read(const SwapArea& area, std::size_t offset, MutableByteSpan buffer) {
    const MutableByteSpan inside = MutableSlice(buffer, 0, RoomAfter(area, offset));
    const std::size_t start = area.start + offset;
    return memory_.IsAllocated() ? memory_.Read(start, inside) : file_.ReadAt(start, inside);
}

std::size_t SwapFile::Write(const SwapArea& area, std::size_t offset, ByteSpan bytes) {
    const ByteSpan inside = Slice(bytes, 0, RoomAfter(area, offset));
    const std::size_t start = area.start + offset;
    return memory_.IsAllocated() ? memory_.Write(start, inside) : file_.WriteAt(start, inside);
}

}  // namespace tessaral
