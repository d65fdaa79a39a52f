/*
 * Serves sizes, reads and writes by the route that `Open` chose: a copy in memory, a file kept
 * open, or one opened anew for each access. The copy is asked first; without one, `OnDisk` picks
 * the file and runs the given operation on it.
 */
#include "framework/files/file_object.h"

namespace tessaral {

template <typename Operation>
std::size_t FileObject::OnDisk(Operation operation) {
    if (!opened_per_access_) return operation(file_);
    DosFile file;
    return file.Open(name_, access_) ? operation(file) : 0;
}

bool FileObject::Open(std::string_view name, FileStorage storage, FileAccess access) {
    name_ = name;
    Close();
    access_ = access;
    opened_per_access_ = storage == FileStorage::kOpenedPerAccess;
    if (opened_per_access_) return true;
    if (!file_.Open(name_, access)) return false;
    // The file is closed only once the copy is complete; otherwise it stays open and `OnDisk` uses
    // it.
    if (storage == FileStorage::kInMemory && LoadFileWhole()) file_.Close();
    return true;
}

void FileObject::Close() {
    file_.Close();
    copy_.Free();
    opened_per_access_ = false;
}

bool FileObject::LoadFileWhole() {
    const std::optional<std::size_t> size = file_.Size();
    if (size && copy_.Allocate(*size) && file_.ReadAt(0, copy_.Data()) == *size) return true;
    // A partly filled copy must go, since an allocated one would draw later accesses away from the
    // disk.
    copy_.Free();
    return false;
}

std::size_t FileObject::Size() {
    if (IsInMemory()) return copy_.Size();
    return OnDisk([](DosFile& file) { return file.Size().value_or(0); });
}

std::size_t FileObject::ReadAt(std::size_t offset, MutableByteSpan buffer) {
    if (IsInMemory()) return copy_.Read(offset, buffer);
    return OnDisk([&](DosFile& file) { return file.ReadAt(offset, buffer); });
}

std::size_t FileObject::WriteAt(std::size_t offset, ByteSpan bytes) {
    if (IsInMemory()) return copy_.Write(offset, bytes);
    return OnDisk([&](DosFile& file) { return file.WriteAt(offset, bytes); });
}

}  // namespace tessaral
