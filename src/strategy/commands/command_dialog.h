// How the player enters a command: its fields are asked one after another, then a panel shows them all for OK or
// Cancel, with a button to change each.
//
//     CommandDialog dialog(BackSteps::kToPreviousField);
//     dialog.AddField(kTargetCityLabel, [&] { return Enter(city, SelectCityFromTable(cities, {...})); });
//     dialog.AddField(kActingOfficerLabel, [&] { return Enter(officer, SelectOfficer(officers, {...})); });
//     dialog.RevertOnCancel(city, officer);
//     if (!dialog.Run([&] { return ConditionsPanel{.values = {GetCityName(city), GetOfficerName(officer)}}; })) ...
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/ids.h"
#include "framework/base/geometry.h"
#include "framework/text/big5.h"
#include "ui/tables/officer_selection.h"

namespace tessaral {

inline constexpr std::string_view kTargetCityLabel = "對象城市"_big5;
inline constexpr std::string_view kTargetOfficerLabel = "對象武將"_big5;
inline constexpr std::string_view kActingOfficerLabel = "執行武將"_big5;
inline constexpr std::string_view kGoldLabel = "   金   "_big5;

/// What came of asking for a field.
enum class FieldInput {
    kEntered,    ///< On to the next field, or back to the panel once that is up.
    kLeadsOn,    ///< On to the next field even from the panel, because it depends on this one.
    kAskAgain,   ///< The answer was refused.
    kCancelled,  ///< Back to the panel once that is up; before, see BackSteps.
};

/// Stores the answer of a table or a number pad, unless it was cancelled.
template <typename Tag, int First, int Count, int None>
FieldInput Enter(Id<Tag, First, Count, None>& field, Id<Tag, First, Count, None> answer,
                 FieldInput entered = FieldInput::kEntered) {
    if (!answer.valid()) return FieldInput::kCancelled;
    field = answer;
    return entered;
}
FieldInput Enter(int& field, std::optional<int> answer);
/// An empty choice counts as cancelled.
FieldInput Enter(OfficerList& field, const std::optional<OfficerList>& answer);
/// Asks for up to `limit` of the candidates. A reopened table starts with those in `field` marked.
FieldInput EnterOfficers(OfficerList& field, const OfficerList& candidates, int limit,
                         const OfficerTableRequest& request);

/// Where cancelling a field leads before the panel is up. Cancelling the first always leaves the command.
enum class BackSteps { kLeaveCommand, kToPreviousField };

/// A text on the panel besides its values.
struct PanelNote {
    Point position;
    std::string text;
};

/// A button on the panel besides those of the fields.
struct PanelButton {
    Rect place;
    std::string label;
    std::function<void()> press;
};

/// What the panel shows. Positions and the height leave out the speaker, who moves everything down.
struct ConditionsPanel {
    /// Usually the adviser; none for a panel without portrait and comment.
    OfficerId speaker = kNoOfficer;
    std::string comment = {};
    /// One line beside each field's button; there may be more lines than fields.
    std::vector<std::string> values = {};
    std::vector<PanelNote> notes = {};
    /// Unless given, enough for the values: 64 for one line, and 28 more for each further one.
    std::optional<int> height = {};
    /// One for each field; unless given, they stand in a column.
    std::vector<Rect> field_places = {};
    std::vector<PanelButton> more_buttons = {};
    bool cancellable = true;
};

class ChoiceDialog;

class CommandDialog {
public:
    explicit CommandDialog(BackSteps back_steps = BackSteps::kLeaveCommand) : back_steps_(back_steps) {}

    void AddField(std::string_view label, std::function<FieldInput()> ask);

    /// A change begun on the panel and cancelled half-way puts these variables back to what the panel shows.
    template <typename... Inputs>
    void RevertOnCancel(Inputs&... inputs) {
        take_snapshot_ = [&inputs...]() -> std::function<void()> {
            return [&inputs..., ... shown = inputs] { ((inputs = shown), ...); };
        };
    }

    /// True when the command is to be carried out. `describe` is called whenever the inputs are complete.
    bool Run(const std::function<ConditionsPanel()>& describe);

    bool IsPanelUp() const { return panel_up_; }
    /// For the fields' tables: once the panel is up they open as they were left.
    TableFlag TableFlags() const { return panel_up_ ? TableFlag::kReopen : TableFlag::kNone; }

private:
    struct Field {
        std::string label;
        std::function<FieldInput()> ask;
    };

    void ShowPanel(ChoiceDialog& window, const ConditionsPanel& panel) const;
    /// Carries out a press of the panel's button with this index. False when nothing has changed.
    bool Change(std::size_t button, const ConditionsPanel& panel);
    /// Asks from this field on for as long as the answers lead on. False when that ends in a cancel.
    bool AskFrom(std::size_t field);
    /// The field to ask next: one past the last for the panel, nothing when the input is given up.
    std::optional<std::size_t> RunCommandDialogStep(std::size_t field, FieldInput input) const;

    BackSteps back_steps_;
    std::vector<Field> fields_;
    std::function<std::function<void()>()> take_snapshot_ = [] { return [] {}; };
    bool panel_up_ = false;
};

}  // namespace tessaral
