/*
 * Lets a failing `new` spend the program's callback once, and throws when there is none to spend.
 */
#include "framework/memory/out_of_memory.h"

#include <new>
#include <utility>

namespace tessaral {
namespace {

std::function<void()> program_callback;
std::new_handler previous_handler = nullptr;

}  // namespace

void InstallOutOfMemoryHandler() {
    ClearOutOfMemoryCallback();
    const std::new_handler replaced = std::set_new_handler(OutOfMemoryHandler);
    // On a second install the replaced handler is our own; saving it would lose the one that
    // removal has to put back.
    if (replaced != OutOfMemoryHandler) previous_handler = replaced;
}

void RemoveOutOfMemoryHandler() {
    // A handler installed later by someone else stays in place.
    if (std::get_new_handler() == OutOfMemoryHandler) std::set_new_handler(previous_handler);
}

void SetOutOfMemoryCallback(std::function<void()> callback) { program_callback = std::move(callback); }

void ClearOutOfMemoryCallback() { program_callback = nullptr; }

void OutOfMemoryHandler() {
    // Emptied before the call, so a failure inside the callback throws instead of entering it
    // again.
    const std::function<void()> callback = std::exchange(program_callback, nullptr);
    if (!callback) throw std::bad_alloc();
    callback();
}

}  // namespace tessaral
