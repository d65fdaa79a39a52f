/*
 * Runs the menu of the officer editor and the tasks behind it: registering, modifying, deleting
 * and saving. The menu window is built afresh for each round and ends with the id of the chosen
 * task, which OfficerEditor carries out before it shows the menu again. Both share one flag that
 * says whether the records differ from the file; tasks set it, and a successful save clears it.
 * Drafts reach the records when the registration screen ends in acceptance.
 */
#include "calendar/editor/officer_editor.h"

#include "calendar/editor/name_entry_screen.h"
#include "calendar/editor/registration_screen.h"
#include "core/files/scenarios.h"
#include "framework/text/big5.h"
#include "framework/timing/waits.h"
#include "messages/calendar/editor.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/message_box.h"
#include "ui/screen/help_topics.h"
#include "ui/screen/screen_layout.h"
#include "ui/tables/officer_selection.h"
#include "ui/widgets/text_buttons.h"

namespace tessaral {
namespace {

enum Command { kLeave = 100, kSave, kRegister, kModify, kDelete };

// Handles saving, leaving and the full-slots message itself, and ends its loop with the id of any
// other task.
class EditorMenuScreen final : public DialogWindow {
public:
    explicit EditorMenuScreen(bool& changed)
        : DialogWindow(RectAtOrigin({200, 144, 240, 112}, GetPlayArea().Position())), changed_(changed) {
        const ButtonLook task_look{.face = Dither::kGreyGreen, .caption = colour::kWhite};
        Add<TextButton>(kLeave, Rect{184, 8, 48, 24}, "選單"_big5, kBlueGreenLook);
        Add<TextButton>(kSave, Rect{136, 8, 48, 24}, "儲存"_big5, kBlueGreenLook);
        Add<TextButton>(kRegister, Rect{136, 36, 96, 20}, "新登錄"_big5, task_look);
        Add<TextButton>(kModify, Rect{136, 60, 96, 20}, "修改內容"_big5, task_look);
        Add<TextButton>(kDelete, Rect{136, 84, 96, 20}, "刪除武將"_big5, task_look);
    }

    void DrawContent() override {
        DialogWindow::DrawContent();
        Context().DrawTextAt({8, 10}, FormatMessage(msg::kEditorTitle));
        Context().DrawTextAt({8, 38}, "登錄內容"_big5);
    }

    bool OnRightButton(EventRecord& /*event*/) override {
        Leave();
        return true;
    }

private:
    void OnCommand(int id) override {
        if (id == kLeave) {
            Leave();
        } else if (id == kSave) {
            if (AskYesNo("儲存，可以嗎？"_big5)) Save("儲存完畢。"_big5);
        } else if (id == kRegister && IsNoOfficer(FirstFreeEditorSlot())) {
            // Stopping here keeps the menu open, and lets RegisterOfficer count on a free slot.
            ShowOkMessage(FormatMessage(msg::kEditorFull));
        } else {
            EndModalLoop(id);
        }
    }

    /// A save that fails keeps the player here, with his work.
    void Leave() {
        // The right click or button press that led here must be over before the next window reads
        // the mouse.
        WaitButtonsReleased();
        // Without changes there is no question. Answering no leaves without writing, and answering
        // yes leaves once the file is written.
        if (changed_ && AskYesNo(FormatMessage(msg::kSaveBeforeLeavingEditor)) && !Save("已儲存。"_big5)) return;
        EndModalLoop(kLeave);
    }

    bool Save(std::string_view confirmation) {
        const FileResult result = WriteRegisteredOfficers();
        if (!result.ok()) {
            ShowErrorBox(result.Describe());
            return false;
        }
        // Cleared after a successful write only, so a failed save still brings up the question on
        // leaving.
        changed_ = false;
        ShowOkMessage(confirmation);
        return true;
    }

    // Belongs to OfficerEditor, since this window lasts for just one choice.
    bool& changed_;
};

class OfficerEditor {
public:
    void Run() {
        // The list of officers is read anew for each modify or delete, so it shows what the
        // previous task did.
        for (int command = RunMenu(); command != kLeave; command = RunMenu()) {
            if (command == kRegister) {
                RegisterOfficer();
            } else if (const OfficerList officers = ListRegisteredOfficers(); officers.empty()) {
                ShowOkMessage(FormatMessage(msg::kNoRegisteredOfficers));
            } else if (command == kModify) {
                ModifyOfficer(officers);
            } else {
                DeleteRegisteredOfficers(officers);
            }
        }
    }

private:
    // A menu that ends without a value counts as leaving.
    int RunMenu() { return EditorMenuScreen(changed_).RunModal().value_or(kLeave); }

    void RegisterOfficer() {
        OfficerDraft draft = NewOfficerDraft(FirstFreeEditorSlot());
        // Giving up the name ends the registration, with nothing yet written to the slot.
        if (!RunNameEntry(draft)) return;
        InterviewNewOfficer(draft);
        Edit(draft);
    }

    void ModifyOfficer(const OfficerList& officers) {
        const OfficerId officer =
            SelectOfficer(officers, {.title = FormatMessage(msg::kModifyWhom), .columns = kOfficerAbilityColumns});
        if (IsNoOfficer(officer)) return;
        OfficerDraft draft = LoadOfficerDraft(officer);
        Edit(draft);
    }

    void Edit(OfficerDraft& draft) {
        RegistrationEnd end = RunRegistrationScreen(draft, changed_);
        for (; end == RegistrationEnd::kRename; end = RunRegistrationScreen(draft, changed_)) {
            // A confirmed new name drops the old style name; a cancelled entry leaves it alone.
            // Either way the registration screen comes back with the same draft.
            if (RunNameEntry(draft)) draft.data.profile.style_name.clear();
        }
        // A cancelled draft is dropped, but changed_ may already be set, as the screen can alter
        // stored officers on the way.
        if (end != RegistrationEnd::kAccepted) return;
        CommitOfficerDraft(draft);
        changed_ = true;
    }

    void DeleteRegisteredOfficers(const OfficerList& officers) {
        const std::optional<OfficerList> chosen =
            SelectOfficersMulti(officers, static_cast<int>(officers.size()),
                                {.title = FormatMessage(msg::kDeleteWhom), .columns = kOfficerAbilityColumns});
        if (!chosen || chosen->empty() || !AskYesNo("刪除，可以嗎？"_big5)) return;
        // Each deletion mends the family before the next one, so parents and children may be
        // deleted together in any order.
        for (const OfficerId officer : *chosen) DeleteRegisteredOfficer(officer);
        changed_ = true;
    }

    /// The registered officers differ from the file.
    bool changed_ = false;
};

}  // namespace

void RunOfficerEditor() {
    if (!LoadRegisteredOfficers().ok()) return ShowOkMessage(FormatMessage(msg::kRegisteredOfficersUnreadable));
    const HelpContextScope help(help_topic::kOfficerEditor);
    OfficerEditor().Run();
}

}  // namespace tessaral
