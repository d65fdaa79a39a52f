#include "framework/base/run_state.h"

namespace tessaral {
namespace {

// Constant-initialised, so that it is there before any entry that a static initialiser makes.
constinit RunStateEntry* first_entry = nullptr;

}  // namespace

RunStateEntry::RunStateEntry() : next_(std::exchange(first_entry, this)) {}

void BeginFreshRun() {
    for (RunStateEntry* entry = first_entry; entry != nullptr; entry = entry->next_) entry->Restart();
}

}  // namespace tessaral
