/*
 * Runs the input of a command as a small state machine over its fields. AskFrom calls one field
 * after another, and RunCommandDialogStep turns each answer into the index of the next field, with
 * the number of fields meaning that the input is complete. Run goes through them once, then shows
 * the panel and repeats the same walk from a single field for each change. The flag panel_up_
 * tells the two phases apart and changes where an answer leads.
 */
#include "strategy/commands/command_dialog.h"

#include <utility>

#include "core/records/officer.h"
#include "framework/graphics/surface.h"
#include "ui/dialogs/choice_dialog.h"

namespace tessaral {
namespace {

constexpr int kPanelWidth = 320;
constexpr int kHeightAboveValues = 36;
constexpr int kValueLineHeight = 28;

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

}  // namespace

FieldInput Enter(int& field, std::optional<int> answer) {
    if (!answer) return FieldInput::kCancelled;
    field = *answer;
    return FieldInput::kEntered;
}

FieldInput Enter(OfficerList& field, const std::optional<OfficerList>& answer) {
    if (!answer || answer->empty()) return FieldInput::kCancelled;
    field = *answer;
    return FieldInput::kEntered;
}

FieldInput EnterOfficers(OfficerList& field, const OfficerList& candidates, int limit,
                         const OfficerTableRequest& request) {
    // The marks belong to the officers, not to the table, so those left by an earlier choice are
    // cleared first. Setting comes second, or the clearing would remove the marks of officers who
    // are in both lists.
    for (OfficerId officer : candidates) ClearOfficerChosen(officer);
    for (OfficerId officer : field) SetOfficerChosen(officer);
    return Enter(field, SelectOfficersMulti(candidates, limit, request));
}

void CommandDialog::AddField(std::string_view label, std::function<FieldInput()> ask) {
    fields_.push_back({std::string(label), std::move(ask)});
}

bool CommandDialog::Run(const std::function<ConditionsPanel()>& describe) {
    // Reset at each run, so that a dialog used again asks all its fields first.
    panel_up_ = false;
    if (!AskFrom(0)) return false;

    panel_up_ = true;
    ChoiceDialog window;
    ConditionsPanel panel = describe();
    ShowPanel(window, panel);
    for (;;) {
        const Choice choice = window.Run();
        if (choice.kind != Choice::Kind::kField) return choice.kind == Choice::Kind::kOk;
        // After a cancelled change the window still shows the valid inputs, so it is neither
        // described nor drawn again.
        if (!Change(choice.field, panel)) continue;
        panel = describe();
        ShowPanel(window, panel);
    }
}

void CommandDialog::ShowPanel(ChoiceDialog& window, const ConditionsPanel& panel) const {
    ChoiceDialogDescriptor descriptor;
    // The fields' buttons come first and the additional ones after them. Change relies on this
    // order to tell them apart by index.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        descriptor.fields.push_back({.label = fields_[i].label});
        // If places are given at all, there has to be one for each field.
        if (!panel.field_places.empty()) descriptor.fields.back().button = panel.field_places[i];
    }
    for (const PanelButton& button : panel.more_buttons) {
        descriptor.fields.push_back({.label = button.label, .button = button.place});
    }
    const int lines = static_cast<int>(panel.values.size());
    descriptor.size = {kPanelWidth, panel.height.value_or(kHeightAboveValues + lines * kValueLineHeight)};
    descriptor.adviser = panel.speaker;
    descriptor.adviser_comment = panel.comment;
    descriptor.values_text = JoinLines(panel.values);
    descriptor.cancel_allowed = panel.cancellable;

    // A change may bring other buttons and another size, so the window is built anew.
    const ScreenUpdateBatch batch;
    window.Close();
    window.Open(descriptor);
    // Notes are positioned as if there were no speaker, so they move down by the height of his
    // part when there is one.
    const Point offset{0, IsNoOfficer(panel.speaker) ? 0 : kChoiceAdviserHeight};
    DrawContext& context = window.Context();
    context.SetWindowTextDefaults();
    for (const PanelNote& note : panel.notes) context.DrawTextAt(note.position + offset, note.text);
}

bool CommandDialog::Change(std::size_t button, const ConditionsPanel& panel) {
    if (button >= fields_.size()) {
        // With two fields, button 3 is more_buttons[1]. A press counts as a change, so the panel
        // is described anew after it.
        panel.more_buttons[button - fields_.size()].press();
        return true;
    }
    // Taken before anything is asked, because a field may already have stored its new answer when
    // a later one is cancelled.
    const std::function<void()> revert = take_snapshot_();
    if (AskFrom(button)) return true;
    revert();
    return false;
}

bool CommandDialog::AskFrom(std::size_t field) {
    while (field < fields_.size()) {
        const std::optional<std::size_t> next = RunCommandDialogStep(field, fields_[field].ask());
        if (!next) return false;
        field = *next;
    }
    return true;
}

std::optional<std::size_t> CommandDialog::RunCommandDialogStep(std::size_t field, FieldInput input) const {
    switch (input) {
        // With three fields and the panel up, an entered field 0 gives 3 and ends the walk, while
        // one that leads on gives 1, so field 1 is asked too.
        case FieldInput::kEntered: return panel_up_ ? fields_.size() : field + 1;
        case FieldInput::kLeadsOn: return field + 1;
        case FieldInput::kAskAgain: return field;
        case FieldInput::kCancelled: break;
    }
    if (panel_up_ || field == 0 || back_steps_ == BackSteps::kLeaveCommand) return std::nullopt;
    return field - 1;
}

}  // namespace tessaral
