/*
 * Keeps a stack of help topics, of which the innermost within the depth limit is reported.
 */
#include "ui/screen/help_context.h"

#include <algorithm>
#include <vector>

#include "framework/base/run_state.h"
#include "ui/screen/help_topics.h"

namespace tessaral {
namespace {

constexpr std::size_t kDeepestHelpContext = 29;

RunState<std::vector<int>> contexts;

}  // namespace

void ResetHelpContexts() { *contexts = {help_topic::kProgram}; }

void PushHelpContext(int context) { contexts->push_back(context); }

void PopHelpContext() {
    if (!contexts->empty()) contexts->pop_back();
}

int GetHelpContext() {
    // With 31 contexts on the stack, the 29th, at index 28, is the answer.
    return contexts->empty() ? 0 : (*contexts)[std::min(contexts->size(), kDeepestHelpContext) - 1];
}

}  // namespace tessaral
