// Writes the interface's sheets: the buttons and icons, the number pad and the command panel.
#include "tools/data/common/data_step.h"
#include "tools/data/common/files.h"
#include "tools/data/picture/sheet.h"
#include "ui/art/button_sheet.h"
#include "ui/art/command_panel_sheet.h"
#include "ui/art/number_pad_sheet.h"

namespace tessaral::tools {
namespace {

void CompileInterface(const DataFolders& folders) {
    // Each sheet gets a fresh kit with the common ornaments and its own subject's pictures, so one
    // sheet's drawings can't reach another.
    const auto build = [&](const SheetLayout& layout, const char* subject) {
        PictureKit kit(folders.data / "pictures/ornament");
        kit.Add(folders.data / "pictures" / subject);
        return BuildSheet(layout, kit);
    };
    // The buttons are built as one sheet and then cut in two at `kButtonFileBytes`: both files
    // depend on the same layout, and a change to that size moves bytes from one to the other.
    const Bytes buttons = build(kButtonSheet, "buttons");
    WriteBinaryFile(folders.game / "BTNGRP.JX", Slice(buttons, 0, kButtonFileBytes));
    WriteBinaryFile(folders.game / "GRAPH.JX", Slice(buttons, kButtonFileBytes));
    WriteBinaryFile(folders.game / "CALC.JX", build(kNumberPadSheet, "number_pad"));
    WriteBinaryFile(folders.game / "MAINWIN.JX", build(kCommandPanelSheet, "command_panel"));
}

}  // namespace
}  // namespace tessaral::tools

int main(int argc, char** argv) { return tessaral::tools::RunDataStep(argc, argv, tessaral::tools::CompileInterface); }
