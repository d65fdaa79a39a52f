/*
 * Sets up the screen layout before what is placed in it, then connects message scripts to one
 * presenter that outlives each teardown.
 */
#include "ui/screen/shared_windows.h"

#include "ui/dialogs/number_pad.h"
#include "ui/dialogs/screen_script_presenter.h"
#include "ui/drawing/portraits.h"
#include "ui/main_screen/main_screen.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

ScreenScriptPresenter& GetPresenter() {
    static ScreenScriptPresenter presenter;
    return presenter;
}

}  // namespace

void BuildSharedWindows() {
    SetUpScreenLayout();
    BuildMainScreenPanels();
    CentreNumberPad();
    ResetPortraitCache();
    SetScriptPresenter(&GetPresenter());
}

void DestroySharedWindows() {
    // Disconnected first, so that no script is shown through the presenter once its windows are
    // closed.
    SetScriptPresenter(nullptr);
    GetPresenter().CloseAllWindows();
    DestroyMainScreenPanels();
}

}  // namespace tessaral
