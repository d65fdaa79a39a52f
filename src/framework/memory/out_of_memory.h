// What happens when the heap cannot satisfy a request: the program's callback gets the chance to leave in good order.
#pragma once

#include <functional>

namespace tessaral {

/// Makes `OutOfMemoryHandler` the heap's failure handler, without a callback; `Remove` puts the previous one back.
void InstallOutOfMemoryHandler();
void RemoveOutOfMemoryHandler();

void SetOutOfMemoryCallback(std::function<void()> callback);
void ClearOutOfMemoryCallback();

/// Calls the callback; if that returns, the heap tries once more. The callback is used up by the call, and without
/// one the allocation fails with `std::bad_alloc`.
void OutOfMemoryHandler();

}  // namespace tessaral
