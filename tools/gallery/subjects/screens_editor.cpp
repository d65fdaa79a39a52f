#include "app/opening/opening.h"
#include "app/opening/ruler_screen.h"
#include "framework/text/big5.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/visit.h"

namespace tessaral::tools {
namespace {

/// The first scenario's buttons for new rulers follow those of its fifteen forces.
constexpr int kFirstNewRuler = 15;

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
    steps.ClickMenuRow(kOfficerEditor);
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
    return visit.RunGame();
}

/// A registered officer founds a force of his own in a new game.
int VisitNewRuler(Visit& visit) {
    ScreenSteps& steps = visit.steps;
    steps.ClickMenuRow(kOfficerEditor);
    BeginOfficer(visit, 0, 40, false);
    steps.ClickInWindow({376, 64});
    steps.ClickInWindow({350, 18});
    steps.ClickButton("可"_big5);
    steps.RightClick();
    steps.ClickButton("可"_big5);
    steps.ClickButton("確認"_big5);
    steps.ClickMenuRow(kNewGame);
    steps.ClickMenuRow(0);
    steps.ClickControl(kFirstForceButton + kFirstNewRuler);
    visit.Keep("shell_new_ruler");
    steps.ClickRow(0);
    visit.Keep("shell_new_base");
    return visit.RunGame();
}

const GallerySubject kEditor("screens_editor", [](const Gallery& gallery) {
    VisitGame(gallery, kUsualDesktop, VisitEditor);
    VisitGame(gallery, kUsualDesktop, VisitNewRuler);
});

}  // namespace
}  // namespace tessaral::tools
