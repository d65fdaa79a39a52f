// The shown top-level views, from the front to the back, and the repainting of what they uncover.
#pragma once

#include <vector>

#include "framework/views/view.h"

namespace tessaral {

/// Front first.
const std::vector<View*>& GetShownViews();
bool IsViewShown(const View* view);
/// The front view, or null; also null while the front is changing hands.
View* GetActiveView();

/// Whether a view in front of `stop` (with null, any view) overlaps `rect` of the surface.
bool AnyViewOverlaps(const Rect& rect, const View* stop = nullptr);

/// Draws `rect` of the surface anew: black where no view covers it, then the views from the back to the front.
void RepaintRect(const Rect& rect);

// The steps behind `View::Show` and `View::Hide`, which are what windows call.
void ActivateView(View& view);
void BringViewToFront(View& view);
void DeactivateView(View& view);
/// Takes a dying view off the list, without events or drawing.
void ForgetView(const View& view);

}  // namespace tessaral
