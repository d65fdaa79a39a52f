// The map form of choosing cities or forces: the player marks them on the picture of the whole country.
//
//     CityPickerWindow picker(cities, {.single_choice = true});
//     if (picker.Run() == PickerResult::kAccepted) return cities[picker.MarkedEntries().front()];
#pragma once

#include <optional>
#include <vector>

#include "core/records/ids.h"
#include "ui/windows/dialog_frame.h"

namespace tessaral {

struct CityPickerOptions {
    /// How many entries can be marked at a time.
    int limit = 1;
    /// No OK button; with a limit of 1, marking an entry accepts it.
    bool single_choice = false;
    /// It cannot be cancelled.
    bool required = false;
    /// Shows the button that switches to the table form.
    bool more_button = false;
    /// Every new mark ends `Run` with `kMarked`.
    bool mark_ends = false;
    /// The click goes on to the window there.
    bool cancel_by_outside_click = false;
    /// Shows the buttons of the information command.
    bool information_buttons = false;
    /// The entries that start marked, as far as the limit allows. A single choice always starts with none.
    std::vector<bool> marks;
};

enum class PickerResult {
    kCancelled,
    kAccepted,  ///< OK, or a single choice made.
    kMarked,    ///< See `mark_ends` and `LastEntry`.
    kMore,
    // The buttons of the information command.
    kOwnOfficers,
    kAllOfficers,
    kOwnCities,
    kAllCities,
    kRulers,
};

/// On the screen for as long as the object lives. An entry is a position in the list that it was given.
class CityPickerWindow final : public DialogFrame {
public:
    CityPickerWindow(const CityList& cities, const CityPickerOptions& options);
    /// Every city of a listed force stands for that force.
    CityPickerWindow(const ForceList& forces, const CityPickerOptions& options);
    ~CityPickerWindow() override;

    /// Waits for the player, and may be called again. Other windows can be shown over the picker in between.
    PickerResult Run();

    const std::vector<bool>& Marks() const { return marks_; }
    std::vector<int> MarkedEntries() const;
    /// The entry that the player touched last.
    int LastEntry() const { return last_entry_; }
    /// Redraws the entry too.
    void SetMark(int entry, bool marked);

    bool OnLeftButton(EventRecord& event) override;
    bool OnRightButton(EventRecord& event) override;
    void Receive(EventRecord& event) override;
    void OnTick(EventRecord& event) override;
    void DrawContent() override;

private:
    /// For each city, the entry that it stands for.
    using CityEntries = std::vector<std::optional<int>>;

    CityPickerWindow(CityEntries entries, int count, const CityPickerOptions& options);

    void KeepGivenMarks();
    void AddButtons();
    bool IsSingleChoice() const { return options_.single_choice && options_.limit == 1; }
    std::optional<int> EntryAt(Point point) const;
    void PressPicture(Point point);
    void MarkWhileHeld(int first_entry);
    void ToggleMark(int entry);
    void ShowNextCondition();
    void DrawPickerCityBox(CityId city) const;
    void DrawPickerCityIcon(CityId city) const;

    CityEntries entries_;
    CityPickerOptions options_;
    std::vector<bool> marks_;
    int last_entry_ = 0;
    CityId banner_city_;
    /// Which of `ListCityConditions` the icons show in place of the owners.
    std::optional<std::size_t> condition_;
    IconButton* condition_button_ = nullptr;
};

}  // namespace tessaral
