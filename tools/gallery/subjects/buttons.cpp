/*
 * Writes contact sheets of the interface's buttons, number pad and command panel.
 */
#include "framework/files/game_files.h"
#include "tools/data/picture/decode.h"
#include "tools/gallery/gallery.h"
#include "ui/art/button_sheet.h"
#include "ui/art/command_panel_sheet.h"
#include "ui/art/number_pad_sheet.h"

namespace tessaral::tools {
namespace {

const GallerySubject kButtons("buttons", [](const Gallery& gallery) {
    Bytes sheet = LoadDataFile("BTNGRP.JX");
    const Bytes rest = LoadDataFile("GRAPH.JX");
    // The button sheet is decoded from the two files laid end to end. BTNGRP.JX must come first,
    // or the pictures would be looked for in the wrong places.
    sheet.insert(sheet.end(), rest.begin(), rest.end());
    gallery.AddContactSheets("buttons", DecodeSheet(kButtonSheet, sheet));
    gallery.AddContactSheets("number_pad", DecodeSheet(kNumberPadSheet, LoadDataFile("CALC.JX")));
    gallery.AddContactSheets("command_panel", DecodeSheet(kCommandPanelSheet, LoadDataFile("MAINWIN.JX")));
});

}  // namespace
}  // namespace tessaral::tools
