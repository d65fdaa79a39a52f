#include "ui/screen/help_context.h"

#include <algorithm>
#include <vector>

namespace tessaral {
namespace {

constexpr int kProgramHelpContext = 380;
constexpr std::size_t kDeepestHelpContext = 29;

std::vector<int> contexts;

}  // namespace

void ResetHelpContexts() { contexts = {kProgramHelpContext}; }

void PushHelpContext(int context) { contexts.push_back(context); }

void PopHelpContext() {
    if (!contexts.empty()) contexts.pop_back();
}

int GetHelpContext() { return contexts.empty() ? 0 : contexts[std::min(contexts.size(), kDeepestHelpContext) - 1]; }

}  // namespace tessaral
