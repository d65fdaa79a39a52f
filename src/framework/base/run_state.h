// What the program keeps from its start to its exit: the game's records, where a dialog was last dragged, how a table
// was sorted, the random seed. Each such value is a `RunState`, which knows the value it starts with, so that
// `BeginFreshRun` can put all of them back at once as a freshly started program has them; a test begins so. What is
// only loaded from the game's files, and the windows and devices that are opened and closed in pairs, stay outside.
// The program has one thread, so the list of values is not locked.
#pragma once

#include <utility>

namespace tessaral {

/// Puts every `RunState` back to the value it had when the program started.
void BeginFreshRun();

/// One value of the program's lasting state. It is known to `BeginFreshRun` from its construction to its destruction,
/// so one that ends before the program does, such as a local in a test, is simply forgotten.
class RunStateEntry {
public:
    RunStateEntry(const RunStateEntry&) = delete;
    RunStateEntry& operator=(const RunStateEntry&) = delete;

protected:
    RunStateEntry();
    virtual ~RunStateEntry();

private:
    friend void BeginFreshRun();
    virtual void Restart() = 0;

    RunStateEntry* next_;
};

/// Stands for a `T` that lasts for the whole run: `*state` and `state->` reach it.
template <typename T>
class RunState final : RunStateEntry {
public:
    RunState() : RunState(T{}) {}
    explicit RunState(T start) : start_(start), value_(std::move(start)) {}

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    void Restart() override { value_ = start_; }

    const T start_;
    T value_;
};

}  // namespace tessaral
