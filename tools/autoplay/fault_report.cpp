#include "tools/autoplay/fault_report.h"

#include <unistd.h>

#include <array>
#include <charconv>
#include <csignal>

#include "core/records/game_state.h"

namespace tessaral::tools {
namespace {

constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM};

std::uint32_t watched_seed = 0;
std::array<struct sigaction, NSIG> earlier_actions;

// These run inside a signal handler, so they neither allocate nor use a stream.

void Write(std::string_view text) {
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
}

void WriteNumber(std::string_view label, std::uint32_t number) {
    std::array<char, 16> digits{};
    Write(label);
    Write({digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr});
}

/// Hands the signal on, so that a sanitizer still gives its own report.
void OnFatalSignal(int signal) {
    ReportFault(signal == SIGALRM ? "the program hangs" : "the program crashed");
    sigaction(signal, &earlier_actions[signal], nullptr);
    raise(signal);
}

}  // namespace

void WatchForFaults(std::uint32_t seed) {
    watched_seed = seed;
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    for (const int signal : kFatalSignals) sigaction(signal, &action, &earlier_actions[signal]);
}

void RestartWatchdog(unsigned seconds) { alarm(seconds); }

void ReportFault(std::string_view what) {
    WriteNumber("FAULT with seed ", watched_seed);
    WriteNumber(" in year ", GetYear());
    WriteNumber(", month ", GetMonth());
    Write(": ");
    Write(what);
    Write("\n");
}

}  // namespace tessaral::tools
