// A pretended operating system: a registry in memory, and programs and windows that are only names.
#pragma once

#include <set>
#include <vector>

#include "platform/registry.h"
#include "platform/system.h"

namespace tessaral::platform {

struct StartedProgram {
    std::string path;
    std::string working_directory;
    bool waited_for = false;

    friend bool operator==(const StartedProgram&, const StartedProgram&) = default;
};

class HeadlessSystem final : public System {
public:
    SystemVersion Version() const override { return version; }
    std::optional<std::string> CurrentDirectory() const override { return current_directory; }
    std::string SystemDirectory() const override { return "C:\\SYSTEM"; }
    std::optional<RegistryValue> ReadRegistry(std::string_view key, std::string_view name) const override;
    bool WriteRegistry(std::string_view key, std::string_view name, const RegistryValue& value) override;
    std::optional<ProcessId> StartProgram(const std::string& path, const std::string& working_directory) override;
    void WaitForInputIdle(ProcessId process) override { started.at(process).waited_for = true; }
    bool RaiseWindow(std::string_view window_class) override;

    SystemVersion version;
    std::optional<std::string> current_directory = "D:\\";
    Registry registry;
    /// The paths that can be started, and the classes of the windows that other programs have open.
    std::set<std::string> programs;
    std::set<std::string> windows;

    std::vector<StartedProgram> started;
    std::vector<std::string> raised;
};

}  // namespace tessaral::platform
