/*
 * Hands out the presenter that the events speak through: the one set last, or, while that is null,
 * a static screen presenter.
 */
#include "calendar/presenter/event_presenter.h"

#include "calendar/presenter/screen_event_presenter.h"
#include "framework/base/run_state.h"

namespace tessaral {
namespace {

RunState<EventPresenter*> stand_in{nullptr};

}  // namespace

EventPresenter& GetEventPresenter() {
    static ScreenEventPresenter screen;
    return *stand_in != nullptr ? **stand_in : screen;
}

void SetEventPresenter(EventPresenter* presenter) { *stand_in = presenter; }

}  // namespace tessaral
