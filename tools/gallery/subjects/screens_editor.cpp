#include "app/game.h"
#include "framework/text/big5.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/visit.h"

namespace tessaral::tools {
namespace {

constexpr int kOfficerEditorRow = 2;

/// Names him with two characters from `cell` on, and goes as far as the choice of his face.
void BeginOfficer(Visit& visit, int cell, int age, bool keep) {
    ScreenSteps& steps = visit.steps;
    steps.ClickButton("新登錄"_big5);
    steps.ClickInWindow({100, 325});
    steps.ClickInWindow({380 + 24 * cell, 100});
    steps.ClickInWindow({404 + 24 * cell, 100});
    if (keep) visit.Keep("editor_name");
    steps.ClickInWindow({520, 34});
    steps.EnterNumber(age);
    steps.ClickButton("男"_big5);
    if (keep) visit.Keep("editor_faces");
    steps.ClickInWindow({36 + 72 * cell, 70});
}

int VisitEditor(Visit& visit) {
    ScreenSteps& steps = visit.steps;
    steps.ClickMenuRow(kOfficerEditorRow);
    visit.Keep("editor_menu");
    BeginOfficer(visit, 0, 40, true);
    steps.ClickInWindow({376, 64});
    visit.Keep("editor_registration");
    steps.ClickInWindow({350, 18});
    steps.ClickButton("可"_big5);
    visit.Keep("editor_registered");
    BeginOfficer(visit, 2, 18, false);
    steps.ClickButton("可"_big5);
    visit.Keep("editor_parents");
    visit.Leave();
    return RunGame();
}

const GallerySubject kEditor("screens_editor",
                             [](const Gallery& gallery) { VisitGame(gallery, kUsualDesktop, VisitEditor); });

}  // namespace
}  // namespace tessaral::tools
