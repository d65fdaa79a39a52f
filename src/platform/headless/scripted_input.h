// The headless player and his virtual clock, which moves only while the program waits.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/audio.h"
#include "platform/events.h"

namespace tessaral::platform {

/// Thrown out of a wait that would never end.
class HangError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptedInput final : public EventSource {
public:
    using Action = std::function<void()>;

    // The script. Its steps are taken in order, one each time that the program waits for input: fades, timed
    // messages and movies run their course and swallow none. Positions are in the client area.

    ScriptedInput& MoveTo(Point position);
    /// Moves there first; the press and the release then arrive together.
    ScriptedInput& Click(Point position, Button button = Button::kLeft);
    ScriptedInput& RightClick(Point position) { return Click(position, Button::kRight); }
    ScriptedInput& Drag(Point from, Point to);
    ScriptedInput& Press(Button button = Button::kLeft);
    ScriptedInput& Release(Button button = Button::kLeft);
    ScriptedInput& PressKey(Key key);
    /// One character a step.
    ScriptedInput& Type(std::string_view characters);
    ScriptedInput& ChooseMenuCommand(int command);
    ScriptedInput& RequestClose();
    /// Lets the program wait that long before the next step.
    ScriptedInput& Linger(Time duration);
    /// Looks at the waiting program. Steps that the action adds come before the rest of the script.
    ScriptedInput& Then(Action action);

    bool IsScriptDone() const { return script_.empty(); }

    // Input that arrives at once, whatever the program is doing.

    void Post(const Event& event);
    void PostMove(Point position);
    void PostButton(Button button, bool down);
    void PostClick(Point position, Button button = Button::kLeft);
    void PostCharacter(char character);
    /// Runs the action, which will usually post something, once the program has waited for `delay` from now.
    void After(Time delay, Action action);

    /// Called at every wait while the script is empty. It may post input, add steps, or throw to end the run.
    std::function<void(WaitReason)> on_wait;

    // The hang guard, in virtual time.

    /// How long the program may wait for input when none is coming.
    Time patience = std::chrono::seconds(60);
    /// When the whole run must be over.
    std::optional<Time> time_limit;

    void ReportMusicEndsOf(Audio& audio) { audio_ = &audio; }

    Time Now() const override { return now_; }
    void Collect(std::deque<Event>& queue) override;
    void Wait(Time deadline, WaitReason reason) override;

private:
    void TakeStep();
    void AdvanceClock(Time deadline);
    void GuardAgainstHang(WaitReason reason);

    Time now_{0};
    Point pointer_;
    std::deque<Event> posted_;
    std::deque<Action> script_;
    Time next_step_time_{0};
    std::multimap<Time, Action> timers_;
    Time stuck_since_{0};
    Audio* audio_ = nullptr;
    /// Whether anything has been posted, or time has passed, since the last Collect.
    bool has_news_ = false;
};

}  // namespace tessaral::platform
