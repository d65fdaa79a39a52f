/*
 * Keeps the loaded message sections and runs numbered messages from them. A run first copies its
 * parameters into the shared script memory, then interprets the message with the current
 * presenter. Callers take either its text, with or without values filled in, or its result.
 * Sections must be installed before a message can be found.
 */
#include "core/script/format_message.h"

#include "core/script/byte_code.h"
#include "core/script/interpreter.h"
#include "framework/base/run_state.h"
#include "framework/files/game_files.h"
#include "framework/files/lz_archive.h"

namespace tessaral {
namespace {

constexpr std::string_view kMessageFile = "A:MESSAGE.JX";

// Loaded from the game's files, so a fresh run keeps them.
std::vector<Bytes> loaded_sections;
// What one message leaves for the next.
RunState<ScriptMemory> memory;
ScriptPresenter silent_presenter;
RunState<ScriptPresenter*> current_presenter{&silent_presenter};

ScriptOutcome Run(int number, const MessageParameters& parameters) {
    memory->variables.Take(parameters);
    return RunScript({.sections = loaded_sections, .memory = *memory}, **current_presenter, number);
}

}  // namespace

void SetScriptPresenter(ScriptPresenter* presenter) { *current_presenter = presenter ? presenter : &silent_presenter; }

void LoadResidentMessageSection() {
    const Bytes file = LoadDataFile(kMessageFile);
    // Sections are collected here and installed together after the loop, so `loaded_sections` is
    // not touched while entries are still being read and checked.
    std::vector<Bytes> sections;
    for (int section = 0; section < byte_code::kSectionCount; ++section) {
        std::optional<Bytes> image = ReadLzEntry(file, section);
        if (!image || image->size() > byte_code::SectionCapacity(section)) FailDataFile(kMessageFile);
        sections.push_back(std::move(*image));
    }
    SetMessageSections(std::move(sections));
}

void SetMessageSections(std::vector<Bytes> sections) { loaded_sections = std::move(sections); }

std::string RunMessage(int number, const MessageParameters& parameters) { return Run(number, parameters).text; }

std::string message_detail::Arguments::Format(int number) const {
    // The message runs first; its output then serves as the format string for the values.
    return FormatWithArguments(RunMessage(number, parameters_), values_);
}

int message_detail::Arguments::RunForResult(int number) const { return Run(number, parameters_).result; }

}  // namespace tessaral
