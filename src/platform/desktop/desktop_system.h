// The operating system's services on Linux. The registry is the file tessaral/registry in the user's configuration
// folder ($XDG_CONFIG_HOME, or ~/.config).
#pragma once

#include "platform/system.h"

namespace tessaral::platform {

/// The beacon that a process of ours lights when it first waits.
std::string IdleBeaconName(ProcessId process);

class DesktopSystem final : public System {
public:
    SystemVersion Version() const override { return {}; }
    std::optional<std::string> CurrentDirectory() const override;
    std::string SystemDirectory() const override { return "/"; }
    std::optional<RegistryValue> ReadRegistry(std::string_view key, std::string_view name) const override;
    bool WriteRegistry(std::string_view key, std::string_view name, const RegistryValue& value) override;
    std::optional<ProcessId> StartProgram(const std::string& path, const std::string& working_directory) override;
    void WaitForInputIdle(ProcessId process) override;
    bool RaiseWindow(std::string_view window_class) override;
};

}  // namespace tessaral::platform
