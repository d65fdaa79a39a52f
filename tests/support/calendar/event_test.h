// The fixture for the calendar's events: a little world, the built game's messages, and a log in place of the screen.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "calendar/presenter/event_presenter.h"
#include "core/game_observer.h"
#include "tests/support/core/test_world.h"
#include "tests/support/headless_test.h"

namespace tessaral {

/// It is the presenter for as long as it lives.
class EventLog final : public EventPresenter {
public:
    EventLog() { SetEventPresenter(this); }
    ~EventLog() override { SetEventPresenter(nullptr); }

    void ShowNotice(std::string_view text, std::optional<SoundEffect>, int) override { Note(text); }
    void ShowOkBox(std::string_view text, std::optional<SoundEffect>) override { Note(text); }
    void ShowPicture(EventPicture, std::string_view text, std::optional<SoundEffect>, SceneCaption) override {
        Note(text);
    }
    void ShowAffectedCities(EventPicture, const CityList& cities, std::string_view text) override;
    void PointOutRevolt(CityId) override {}
    std::unique_ptr<OpenSpeech> OpenSpeechWindow(OfficerId, SpeechPlace) override;
    bool AskYesNo(std::string_view text) override;
    std::optional<int> ChooseFromMenu(std::span<const std::string_view> items) override;
    /// The last one, whom a computer ruler would not have taken.
    OfficerId ChooseOfficer(const OfficerList& officers, std::string_view) override { return officers.back(); }
    std::optional<MusicPiece> BeginMourning() override { return std::nullopt; }
    void WaitForMusicEnd() override {}
    void EndMourning(std::optional<MusicPiece>) override {}

    /// Fails the test for a text that is empty or has a value left unfilled.
    void Note(std::string_view text);
    /// Whether some text held these UTF-8 words.
    bool Told(std::string_view words) const;

    /// Taken from the front; when there are none left the answer is yes.
    std::deque<bool> answers;
    std::optional<int> menu_choice = 0;

    std::vector<std::string> texts;
    CityList affected_cities;
    int menu_size = 0;
};

class EventTest : public HeadlessTest, private GameObserver {
protected:
    EventTest();
    ~EventTest() override;

    static void SetDate(int month);
    /// By way of its reputation, which limits it to about 700.
    static void SetPrestige(ForceId force, int prestige);

    /// Runs the step from the present records with one seed after another, and stays with the first outcome that is
    /// as wanted. False when there is none.
    bool SomeSeed(const std::function<void()>& step, const std::function<bool()>& wanted);

    TestWorld world;
    EventLog log;

private:
    void OnRulerDied(OfficerId ruler) override;
};

}  // namespace tessaral
