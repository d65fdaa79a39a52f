/*
 * Plays the user and keeps the virtual clock. The script is a queue of actions; a wait for input
 * takes at most one, and the events it posts are handed over by the next Collect. Until they are
 * collected, further waits return at once and time stands still. Otherwise a wait advances the
 * clock, runs the timers that are due, takes a step or calls on_wait, and then checks for a hang.
 */
#include "platform/headless/scripted_input.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace tessaral::platform {
namespace {

/// What a wait whose deadline has already come still takes, so that a loop which never sleeps gets somewhere too.
constexpr Time kShortestWait{5};

}  // namespace

ScriptedInput& ScriptedInput::MoveTo(Point position) {
    return Then([this, position] { PostMove(position); });
}

ScriptedInput& ScriptedInput::Click(Point position, Button button) {
    // The move is a step of its own, so the program can react to it before the press. PostClick
    // moves again only if the pointer has gone elsewhere meanwhile.
    return MoveTo(position).Then([this, position, button] { PostClick(position, button); });
}

ScriptedInput& ScriptedInput::Drag(Point from, Point to) { return MoveTo(from).Press().MoveTo(to).Release(); }

ScriptedInput& ScriptedInput::Press(Button button) {
    return Then([this, button] { PostButton(button, true); });
}

ScriptedInput& ScriptedInput::Release(Button button) {
    return Then([this, button] { PostButton(button, false); });
}

ScriptedInput& ScriptedInput::PressKey(Key key) {
    return Then([this, key] { Post({.type = Event::Type::kKey, .key = key}); });
}

ScriptedInput& ScriptedInput::Type(std::string_view characters) {
    for (const char character : characters) Then([this, character] { PostCharacter(character); });
    return *this;
}

ScriptedInput& ScriptedInput::ChooseMenuCommand(int command) {
    return Then([this, command] { Post({.type = Event::Type::kMenuCommand, .command = command}); });
}

ScriptedInput& ScriptedInput::RequestClose() {
    return Then([this] { Post({.type = Event::Type::kCloseRequest}); });
}

ScriptedInput& ScriptedInput::Linger(Time duration) {
    // Counted from when this step is taken, not from when the script was written.
    return Then([this, duration] { next_step_time_ = now_ + duration; });
}

ScriptedInput& ScriptedInput::Then(Action action) {
    script_.push_back(std::move(action));
    return *this;
}

void ScriptedInput::Post(const Event& event) {
    posted_.push_back(event);
    has_news_ = true;
    // Any posted event counts as progress, so the patience starts anew.
    stuck_since_ = now_;
}

void ScriptedInput::PostMove(Point position) {
    // Remembered because button events carry the pointer's last position.
    pointer_ = position;
    Post({.type = Event::Type::kPointerMove, .position = position});
}

void ScriptedInput::PostButton(Button button, bool down) {
    Post({.type = down ? Event::Type::kButtonDown : Event::Type::kButtonUp, .position = pointer_, .button = button});
}

void ScriptedInput::PostClick(Point position, Button button) {
    if (position != pointer_) PostMove(position);
    PostButton(button, true);
    PostButton(button, false);
}

void ScriptedInput::PostCharacter(char character) { Post({.type = Event::Type::kCharacter, .character = character}); }

// Timers due at the same time run in the order they were added, as a multimap keeps equal keys in
// that order.
void ScriptedInput::After(Time delay, Action action) { timers_.emplace(now_ + delay, std::move(action)); }

void ScriptedInput::Collect(std::deque<Event>& queue) {
    if (!has_news_) return;
    has_news_ = false;
    // Music ends go into the queue ahead of the posted events.
    if (audio_ != nullptr) audio_->CollectMusicEnd(queue);
    queue.insert(queue.end(), posted_.begin(), posted_.end());
    posted_.clear();
}

void ScriptedInput::Wait(Time deadline, WaitReason reason) {
    if (!posted_.empty()) return;
    AdvanceClock(deadline);
    // If a timer has just posted something, the program gets to see that before the script goes
    // on.
    if (!posted_.empty()) return;

    if (script_.empty()) {
        if (on_wait) on_wait(reason);
    } else if (reason == WaitReason::kInput && now_ >= next_step_time_) {
        TakeStep();
    }
    GuardAgainstHang(reason);
}

void ScriptedInput::TakeStep() {
    // The script is emptied while the step runs, so that steps it adds can be told apart and put
    // in front: if A adds X to a script of A, B, C, what remains is X, B, C.
    std::deque<Action> rest = std::exchange(script_, {});
    const Action step = std::move(rest.front());
    rest.pop_front();
    stuck_since_ = now_;
    step();
    rest.insert(rest.begin(), script_.begin(), script_.end());
    script_ = std::move(rest);
}

void ScriptedInput::AdvanceClock(Time deadline) {
    // With the clock at 100, a deadline of 100 becomes 105; a timer due at 102 then cuts it to
    // 102, so no timer is overslept.
    if (deadline <= now_) deadline = now_ + kShortestWait;
    if (audio_ != nullptr) deadline = audio_->LimitWait(deadline);
    if (!timers_.empty()) deadline = std::min(deadline, timers_.begin()->first);
    // A limit that already lies in the past must not turn the clock back.
    now_ = std::max(now_, deadline);
    // Set even when nothing is posted, because music may have ended in the time that passed and
    // Collect has to ask.
    has_news_ = true;

    while (!timers_.empty() && timers_.begin()->first <= now_) timers_.extract(timers_.begin()).mapped()();
}

void ScriptedInput::GuardAgainstHang(WaitReason reason) {
    // Patience runs only while the program waits for input with no steps and no timers left; any
    // other wait restarts it.
    if (reason != WaitReason::kInput || !script_.empty() || !timers_.empty()) stuck_since_ = now_;
    // A destructor may wait while an earlier exception passes.
    if (std::uncaught_exceptions() > 0) return;
    if (now_ - stuck_since_ > patience) throw HangError("the program waits for input, and the script has no more");
    // Unlike patience, this limit also holds while steps or timers remain.
    if (time_limit && now_ > *time_limit) throw HangError("the program is still running at the time limit");
}

}  // namespace tessaral::platform
