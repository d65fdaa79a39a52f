#include "tools/monkey/sitting.h"

#include <bit>
#include <deque>
#include <exception>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "app/game.h"
#include "app/shell/exits.h"
#include "battle/state/battle_state.h"
#include "core/files/consistency.h"
#include "core/records/game_state.h"
#include "core/records/turn.h"
#include "framework/base/random.h"
#include "framework/graphics/color_mode.h"
#include "tools/autoplay/campaign.h"
#include "tools/autoplay/fault_report.h"
#include "tools/monkey/player.h"
#include "ui/drawing/draw_context.h"
#include "ui/screen/help_topics.h"

namespace tessaral::tools {
namespace {

using platform::WaitReason;

// Three kinds of hang: a loop that never waits, one that never asks, and a question that no answer gets rid of. The
// game gets on when the month, the force in turn or the battle's day moves on; meanwhile it still answers while its
// answers lead to screens not seen since. A question that stays, or comes back whatever the answer, soon shows nothing
// new, whereas a player who browses the tables and sheets of one turn finds new screens for thousands of events.
constexpr unsigned kRealSecondsPerEvent = 120;
constexpr std::chrono::hours kGameTimeWithoutNews{48};
constexpr long kEventsWithoutNews = 20'000;
/// Catches a main screen whose commands lead nowhere, however long its tables could be browsed.
constexpr long kEventsWithoutGettingOn = 5 * kEventsWithoutNews;

/// So many sittings in a hundred are closed wherever the monkey happens to be, and the others between two commands.
constexpr int kAbruptEndPercent = 30;

struct EventsUsedUp {};

/// Changes whenever the game gets on.
auto GetProgress() { return std::tuple(GetYear(), GetMonth(), CurrentForce(), GetBattleDay()); }

class Sitting {
public:
    Sitting(UnattendedGame& game, const SittingOptions& options, Tally& tally, const std::function<void()>& play)
        : game_(game),
          options_(options),
          tally_(tally),
          play_(play),
          dice_(options.seed),
          player_(dice_.Next()),
          closing_event_(tally.events + options.patience),
          ends_abruptly_(dice_.Chance(kAbruptEndPercent)) {}

    /// Throws at a fault.
    void Play() {
        game_.Host().display.SetDesktopRoom({options_.desktop.x, options_.desktop.y});
        game_.Host().input.on_wait = [this](WaitReason reason) { OnWait(reason); };
        SetRandomSeed(dice_.Next());
        AllowMore();
        try {
            const int status = RunGame(play_);
            CheckForErrorBoxes();
            if (status != kExitSuccess) throw std::runtime_error("the program ended with " + std::to_string(status));
        } catch (const EventsUsedUp&) {
        }
        tally_.checksum = std::rotl(tally_.checksum, 1) ^ ChecksumRecords();
    }

private:
    void OnWait(WaitReason reason) {
        if (std::uncaught_exceptions() > 0) return;
        NotePlaces();
        NoteProgress();
        if (steps_.empty()) {
            const std::optional<Gesture> gesture = reason == WaitReason::kInput ? Answer() : player_.Interrupt(reason);
            if (!gesture) return;
            CountEvent();
            steps_.assign(gesture->begin(), gesture->end());
        }
        for (const platform::Event& event : steps_.front()) game_.Host().input.Post(event);
        steps_.pop_front();
    }

    Gesture Answer() {
        CheckForErrorBoxes();
        CheckScreenIsLit();
        NoteScreen();
        const bool between_commands = IsWaitingForCommand();
        if (between_commands) CheckRecords();
        const bool may_close = ends_abruptly_ || between_commands || GetHelpContext() == help_topic::kOpening;
        if (tally_.events < closing_event_ || !may_close || std::exchange(closed_, true)) return player_.Answer();
        game_.Host().dialogs.answers = {platform::BoxAnswer::kOk};
        return Send({.type = platform::Event::Type::kCloseRequest});
    }

    void CountEvent() {
        if (tally_.events == options_.last_event) throw EventsUsedUp();
        ++tally_.events;
        if (tally_.events - news_event_ > kEventsWithoutNews) throw platform::HangError("the game gets no further");
        if (tally_.events - progress_event_ > kEventsWithoutGettingOn) {
            throw platform::HangError("the game gets no further, though it shows new screens");
        }
        RestartWatchdog(kRealSecondsPerEvent);
    }

    void NotePlaces() {
        const Places places = FindPlaces();
        const Places entered = places & ~std::exchange(places_, places);
        if (entered.none()) return;
        for (int place = 0; place < kPlaceCount; ++place) tally_.visits[place] += entered[place];
    }

    void NoteProgress() {
        if (std::exchange(progress_, GetProgress()) == GetProgress()) return;
        if (std::exchange(month_, GetMonth()) != GetMonth()) ++tally_.months;
        progress_event_ = tally_.events;
        screens_.clear();
        AllowMore();
    }

    /// Only where the game asks, so that a loop which never does cannot seem to answer.
    void NoteScreen() {
        if (screens_.insert(DescribeScreen()).second) AllowMore();
    }

    void AllowMore() {
        news_event_ = tally_.events;
        game_.AllowTime(kGameTimeWithoutNews);
        RestartWatchdog(kRealSecondsPerEvent);
    }

    void CheckRecords() {
        if (Game() == checked_records_) return;
        checked_records_ = Game();
        std::string faults;
        for (const std::string& fault : FindInconsistencies(Game())) faults += "\n  " + fault;
        if (!faults.empty()) throw std::runtime_error("the records are broken" + faults);
    }

    /// To a player, a question that he cannot see is a hang.
    void CheckScreenIsLit() const {
        const platform::Palette& palette = game_.Host().display.frame.GetPalette();
        if (palette[PixelOf16Color(colour::kWhite)] == platform::Color{}) {
            throw platform::HangError("the game waits for input behind a black screen");
        }
    }

    /// Every file is whole, so the game has no error to tell; the question before closing is the only box.
    void CheckForErrorBoxes() {
        for (const platform::MessageBox& box : std::exchange(game_.Host().dialogs.shown_boxes, {})) {
            if (box.buttons != platform::BoxButtons::kOkCancel) throw std::runtime_error("error box: " + box.text);
        }
    }

    UnattendedGame& game_;
    const SittingOptions options_;
    Tally& tally_;
    const std::function<void()>& play_;
    Dice dice_;
    Player player_;
    std::deque<GestureStep> steps_;

    const long closing_event_;
    const bool ends_abruptly_;
    bool closed_ = false;

    Places places_;
    decltype(GetProgress()) progress_ = GetProgress();
    long progress_event_ = tally_.events;
    int month_ = GetMonth();
    /// Seen since the game last got on.
    std::set<Screen> screens_;
    long news_event_ = tally_.events;
    GameRecords checked_records_;
};

}  // namespace

bool PlaySitting(UnattendedGame& game, const SittingOptions& options, Tally& tally, const std::function<void()>& play) {
    try {
        Sitting(game, options, tally, play).Play();
        return true;
    } catch (const std::exception& error) {
        ReportFault(error.what());
        return false;
    }
}

}  // namespace tessaral::tools
