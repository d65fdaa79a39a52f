#include "framework/base/run_state.h"

namespace tessaral {
namespace {

// Constant-initialised and never destroyed, so that it is there before any entry that a static initialiser makes and
// after the last that static destruction ends.
constinit RunStateEntry* first_entry = nullptr;

}  // namespace

RunStateEntry::RunStateEntry() : next_(std::exchange(first_entry, this)) {}

// A walk along the list, since entries end only at exit or in tests, and there are a few dozen of them.
RunStateEntry::~RunStateEntry() {
    for (RunStateEntry** link = &first_entry; *link != nullptr; link = &(*link)->next_) {
        if (*link == this) {
            *link = next_;
            return;
        }
    }
}

void BeginFreshRun() {
    for (RunStateEntry* entry = first_entry; entry != nullptr; entry = entry->next_) entry->Restart();
}

}  // namespace tessaral
