/*
 * Answers from containers that a test can fill beforehand, and notes each successful start and
 * raise in order for it to check.
 */
#include "platform/headless/headless_system.h"

namespace tessaral::platform {

std::optional<RegistryValue> HeadlessSystem::ReadRegistry(std::string_view key, std::string_view name) const {
    return registry.Read(key, name);
}

bool HeadlessSystem::WriteRegistry(std::string_view key, std::string_view name, const RegistryValue& value) {
    registry.Write(key, name, value);
    return true;
}

std::optional<ProcessId> HeadlessSystem::StartProgram(const std::string& path, const std::string& working_directory) {
    // The path must equal an entry exactly; neither separators nor a missing ".exe" are evened
    // out.
    if (!programs.contains(path)) return std::nullopt;
    started.push_back({path, working_directory});
    // The id is the index into started, which WaitForInputIdle relies on: the first program gets
    // 0.
    return static_cast<ProcessId>(started.size()) - 1;
}

bool HeadlessSystem::RaiseWindow(std::string_view window_class) {
    if (!windows.contains(std::string(window_class))) return false;
    raised.emplace_back(window_class);
    return true;
}

}  // namespace tessaral::platform
