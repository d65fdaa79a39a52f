// The topic that help would open at. Every command and dialog holds a `HelpContextScope` while it runs.
#pragma once

namespace tessaral {

/// Leaves only the topic of the program as a whole.
void ResetHelpContexts();
/// Contexts beyond the 29th are counted, so that pushes and pops stay paired, but never reported.
void PushHelpContext(int context);
void PopHelpContext();
/// 0 when there is none.
int GetHelpContext();

class HelpContextScope {
public:
    [[nodiscard]] explicit HelpContextScope(int context) { PushHelpContext(context); }
    ~HelpContextScope() { PopHelpContext(); }
    HelpContextScope(const HelpContextScope&) = delete;
    HelpContextScope& operator=(const HelpContextScope&) = delete;
};

}  // namespace tessaral
