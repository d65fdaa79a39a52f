/*
 * Shows the list of saved games, has the chosen one confirmed, and then writes or reads that slot.
 * Both commands share ShowSaveSlotList and differ in the function they pass to it for confirming;
 * both hand the file's result to Succeeded, which reports a failure.
 */
#include "ui/dialogs/save_menu.h"

#include "core/files/saved_games.h"
#include "core/records/game_state.h"
#include "framework/input/keys.h"
#include "framework/sound/music.h"
#include "framework/text/big5.h"
#include "messages/ui/saved_games.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/list_menu.h"
#include "ui/dialogs/message_box.h"
#include "ui/screen/help_topics.h"

namespace tessaral {
namespace {

constexpr int kSlotRowWidth = 248;

std::string DescribeSlot(const SaveSlotDescriptor& slot) {
    if (!slot.used) return "---";
    return FormatMessage(msg::kSavedGame, slot.year, slot.month, FullWidthDigit(slot.scenario), slot.ruler_name);
}

// Asks the same for a used slot as for an empty one; the parameter is there to fit
// ShowSaveSlotList.
bool ConfirmSaving(const SaveSlotDescriptor& /*slot*/) { return AskYesNo(FormatMessage(msg::kSaveHere)); }

bool ConfirmLoading(const SaveSlotDescriptor& slot) {
    if (!slot.used) {
        ShowMessageNumber(msg::kSlotEmpty);
        return false;
    }
    return AskYesNo(Format("「%s」\n%s"_big5, DescribeSlot(slot), FormatMessage(msg::kLoadThis)));
}

/// Offers the slots until the player confirms one or cancels.
std::optional<int> ShowSaveSlotList(bool (*confirm)(const SaveSlotDescriptor&)) {
    const auto slots = ReadSaveSlotDescriptors();
    const auto describe = [&slots](int slot) { return DescribeSlot(slots[slot]); };
    for (;;) {
        const auto slot = ShowListMenuFromCallback(kSaveSlotCount, describe, {.minimum_width = kSlotRowWidth});
        // Cancelling gives back the empty result. A "no", or an empty slot when loading, goes
        // round and shows the list again from the same descriptors.
        if (!slot || confirm(slots[*slot])) return slot;
    }
}

bool Succeeded(const FileResult& result) {
    // Keys pressed during the file work must not answer the error box or whatever comes next.
    FlushKeys();
    if (!result.ok()) ShowErrorBox(result.Describe());
    return result.ok();
}

}  // namespace

void SaveGameCommand() {
    const HelpContextScope help(help_topic::kSave);
    if (const std::optional<int> slot = ShowSaveSlotList(ConfirmSaving)) Succeeded(WriteSaveSlot(*slot));
}

bool LoadGameCommand() {
    const HelpContextScope help(help_topic::kLoad);
    const std::optional<int> slot = ShowSaveSlotList(ConfirmLoading);
    // Leaving here keeps the flags and the music as they are when nothing was loaded.
    if (!slot || !Succeeded(ReadSaveSlot(*slot))) return false;

    SetOptionFlag(Option::kResumeMonth);
    ClearStateFlag(StateFlag::kUnified);
    if (!TestOptionFlag(Option::kMusic)) StopMusic();
    return true;
}

}  // namespace tessaral
