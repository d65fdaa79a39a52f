/*
 * Runs calendar events without a screen. The fixture installs itself as game observer, and its log
 * takes the presenter's place, noting texts and answering questions. SomeSeed repeats a random
 * step from the same records until the outcome is the wanted one, so tests need not know which
 * seed leads to it.
 */
#include "tests/support/calendar/event_test.h"

#include <algorithm>

#include "calendar/succession/succession.h"
#include "core/rules/territory.h"
#include "core/rules/turn_random.h"
#include "core/script/format_message.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"

namespace tessaral {
namespace {

constexpr int kSeedsToTry = 500;

// Sends what is said to the log that opened the window. It holds only a reference, so it must not
// outlive that log.
class LoggedSpeech final : public OpenSpeech {
public:
    explicit LoggedSpeech(EventLog& log) : log_(log) {}
    void Say(std::string_view text, int) override { log_.Note(text); }
    void Clear() override {}

private:
    EventLog& log_;
};

}  // namespace

void EventLog::ShowAffectedCities(EventPicture, const CityList& cities, std::string_view text) {
    affected_cities = cities;
    Note(text);
}

std::unique_ptr<OpenSpeech> EventLog::OpenSpeechWindow(OfficerId, SpeechPlace) {
    return std::make_unique<LoggedSpeech>(*this);
}

bool EventLog::AskYesNo(std::string_view text) {
    Note(text);
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

// The size is noted even when nothing is chosen. The choice is not used up, so it serves every
// later menu too.
std::optional<int> EventLog::ChooseFromMenu(std::span<const std::string_view> items) {
    menu_size = static_cast<int>(items.size());
    if (!menu_choice) return std::nullopt;
    // A test that tries many seeds also meets shorter menus than the one that it has in mind.
    return std::min(*menu_choice, menu_size - 1);
}

// The text is stored before the checks so that a failure can show it. Searching the Big5 bytes for
// a percent sign is sound, because no byte of a two-byte character has that value.
void EventLog::Note(std::string_view text) {
    texts.push_back(ToUtf8(text));
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find('%'), std::string_view::npos) << texts.back();
}

bool EventLog::Told(std::string_view words) const {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& text) { return text.find(words) != std::string::npos; });
}

EventTest::EventTest() {
    UseBuiltGame();
    LoadResidentMessageSection();
    SetGameObserver(this);
    ClearOptionFlag(Option::kNewGame);
}

EventTest::~EventTest() { SetGameObserver(nullptr); }

void EventTest::SetDate(int month) {
    Game().calendar.month = month;
    // Months count from 1 and seasons from 0: month 3 gives 2 / 3 = 0, and month 4 gives 3 / 3 =
    // 1.
    Game().calendar.season = static_cast<Season>((month - 1) / 3);
}

// Raises the reputation from zero one point at a time until the prestige follows. The check at the
// end fails if the limit came first or a step jumped past the wanted value.
void EventTest::SetPrestige(ForceId force, int prestige) {
    SetForceReputation(force, 0);
    while (GetForcePrestige(force) < prestige && GetForceReputation(force) < kMaxReputation)
        AddForceReputation(force, 1);
    ASSERT_EQ(GetForcePrestige(force), prestige);
}

// Every failed try puts back the records and the scripted answers, which the step may have used
// up. After a success they stay as the step left them. When no seed fits, the records are restored
// but the log still holds the last try.
bool EventTest::SomeSeed(const std::function<void()>& step, const std::function<bool()>& wanted) {
    const GameRecords before = Game();
    const std::deque<bool> answers = log.answers;
    for (int seed = 1; seed <= kSeedsToTry; ++seed) {
        SetRandomSeed(seed);
        ReseedTurnRandom();
        log.texts.clear();
        log.menu_size = 0;
        step();
        if (wanted()) return true;
        ReplaceGame(before);
        log.answers = answers;
    }
    return false;
}

// Passes a ruler's death on to the succession code, so that events which kill a ruler are followed
// through.
void EventTest::OnRulerDied(OfficerId ruler) { AnnounceRulerDeath(ruler); }

}  // namespace tessaral
