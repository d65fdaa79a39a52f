/*
 * Provides the system services: a registry kept in a text file, the starting of programs, and
 * signals between processes. Each registry call loads the file afresh, and a write saves it whole,
 * so nothing is cached between calls. Started programs are followed through beacons, which tell
 * when one is idle and ask another to raise its windows.
 */
#include "platform/desktop/desktop_system.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/desktop/beacon.h"
#include "platform/registry.h"

namespace tessaral::platform {
namespace {

namespace fs = std::filesystem;

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable reads like an empty one, and RegistryFile falls back for both.
    return value != nullptr ? value : "";
}

fs::path RegistryFile() {
    fs::path folder = FromEnvironment("XDG_CONFIG_HOME");
    if (folder.empty()) folder = FromEnvironment("HOME") / ".config";
    return folder / "tessaral" / "registry";
}

Registry LoadRegistry() {
    std::ostringstream text;
    // A file that cannot be opened gives an empty text, so a first run starts without values.
    text << std::ifstream(RegistryFile()).rdbuf();
    return Registry::Parse(text.str());
}

/// Through a second file, so that a failed write leaves the old values.
bool SaveRegistry(const Registry& registry) {
    const fs::path file = RegistryFile();
    // The process number keeps two processes from writing the same draft. Being in the same
    // folder, the draft can replace the file by a plain rename.
    const fs::path draft = file.string() + '.' + std::to_string(getpid());
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // The flush brings out write errors here, before the draft takes the place of the old file.
    if (!(std::ofstream(draft) << registry.ToText() << std::flush)) {
        fs::remove(draft, error);
        return false;
    }
    fs::rename(draft, file, error);
    return !error;
}

fs::path ToHostPath(std::string path) {
    std::ranges::replace(path, '\\', '/');
    std::error_code ignored;
    // The path must be absolute, because the new process changes its directory before it runs the
    // program; a relative path would be looked up from there.
    return fs::absolute(path, ignored);
}

}  // namespace

std::string IdleBeaconName(ProcessId process) { return "idle-" + std::to_string(process); }

std::optional<std::string> DesktopSystem::CurrentDirectory() const {
    std::error_code error;
    const fs::path directory = fs::current_path(error);
    if (error) return std::nullopt;
    return directory.string();
}

std::optional<RegistryValue> DesktopSystem::ReadRegistry(std::string_view key, std::string_view name) const {
    return LoadRegistry().Read(key, name);
}

bool DesktopSystem::WriteRegistry(std::string_view key, std::string_view name, const RegistryValue& value) {
    Registry registry = LoadRegistry();
    registry.Write(key, name, value);
    return SaveRegistry(registry);
}

std::optional<ProcessId> DesktopSystem::StartProgram(const std::string& path, const std::string& working_directory) {
    fs::path program = ToHostPath(path);
    // Callers may use Windows names: launch.exe starts launch.
    if (program.extension() == ".exe") program.replace_extension();
    std::string name = program.string();
    // The argument list needs writable characters and a null at its end. The program gets its own
    // path and no further arguments.
    const std::array<char*, 2> arguments = {name.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, ToHostPath(working_directory).c_str());
    // In a process group of its own, the program does not share the fate of the one that started it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

    pid_t process = 0;
    // The error comes back as the result, not through errno.
    const int error = posix_spawn(&process, name.c_str(), &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return std::nullopt;
    return process;
}

void DesktopSystem::WaitForInputIdle(ProcessId process) {
    constexpr std::chrono::milliseconds kInterval{20};
    // Waiting also ends if the process has exited, which waitpid reports by a number other than
    // zero; otherwise a program that fails early would hold us here for good.
    while (!CallBeacon(IdleBeaconName(process)) && waitpid(process, nullptr, WNOHANG) == 0) {
        std::this_thread::sleep_for(kInterval);
    }
}

bool DesktopSystem::RaiseWindow(std::string_view window_class) { return CallBeacon(window_class); }

}  // namespace tessaral::platform
