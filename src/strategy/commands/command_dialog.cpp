#include "strategy/commands/command_dialog.h"

#include <utility>

namespace tessaral {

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

void CommandDialog::AddField(std::string_view label, std::function<FieldInput()> ask) {
    fields_.push_back({std::string(label), std::move(ask)});
}

bool CommandDialog::Run(const std::function<CommandPanel()>& describe) {
    panel_up_ = false;
    if (!AskFrom(0)) return false;
    describe();  // STUB: the panel waits for the choice dialog
    return true;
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
        case FieldInput::kEntered: return panel_up_ ? fields_.size() : field + 1;
        case FieldInput::kLeadsOn: return field + 1;
        case FieldInput::kAskAgain: return field;
        case FieldInput::kCancelled: break;
    }
    if (panel_up_ || field == 0 || back_steps_ == BackSteps::kLeaveCommand) return std::nullopt;
    return field - 1;
}

}  // namespace tessaral
