// Compiles data/messages/ into the message file and the headers of message names.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/command_line/command_line.h"
#include "tools/data/common/archive_writer.h"
#include "tools/data/common/files.h"
#include "tools/data/messages/compiler.h"

namespace tessaral::tools::messages {
namespace {

constexpr const char* kUsage = R"(usage: compile_messages SOURCE_FOLDER CODE_FOLDER MESSAGE_FILE HEADER_FOLDER DEPFILE
Compiles the .msg files below SOURCE_FOLDER into MESSAGE_FILE and a header of message names each, below
HEADER_FOLDER. The headers that they import are read below CODE_FOLDER, and listed in DEPFILE for the build.
)";

namespace fs = std::filesystem;

// The order of the fields is that of the command line, because `main` fills them by position.
struct Paths {
    fs::path sources;
    fs::path code;
    fs::path message_file;
    fs::path headers;
    fs::path depfile;  ///< Tells the build which headers were imported.
};

// Spaces separate the paths in a depfile, so one within a path needs a backslash before it.
std::string EscapedForDepfile(const fs::path& path) {
    std::string escaped;
    for (const char c : path.string()) escaped += c == ' ' ? "\\ " : std::string(1, c);
    return escaped;
}

// Returns false when the sources have errors, after printing them all. Failures that arrive as
// exceptions are left to `main`.
bool Build(const Paths& paths) {
    std::vector<SourceFile> sources;
    for (const fs::path& path : FindFiles(paths.sources, ".msg"))
        sources.push_back({path.string(), ReadTextFile(path)});

    // The message file is the target of the rule; the imported headers are appended while the
    // compiler asks for them.
    std::string dependencies = EscapedForDepfile(paths.message_file) + ":";
    const CompiledMessages compiled = CompileMessages(sources, [&](const std::string& header) {
        const fs::path path = paths.code / header;
        // Noted before the file is looked for, so the list follows what was asked for. A header
        // that does not exist reaches the compiler as an empty optional.
        dependencies += " " + EscapedForDepfile(path);
        return fs::exists(path) ? std::optional(ReadTextFile(path)) : std::nullopt;
    });
    for (const std::string& error : compiled.errors) std::fprintf(stderr, "%s\n", error.c_str());
    // Leaves before the first write, so faulty sources change none of the output files.
    if (!compiled.errors.empty()) return false;

    for (std::size_t index = 0; index < sources.size(); ++index) {
        // The folder structure is kept: a/b.msg below the sources becomes a/b.h below the header
        // folder. Headers are matched to sources by index, so both lists must stay in the same
        // order.
        const fs::path header = fs::path(sources[index].name).lexically_relative(paths.sources).replace_extension(".h");
        WriteTextFileIfChanged(paths.headers / header, compiled.headers[index]);
    }
    WriteTextFileIfChanged(paths.depfile, dependencies + "\n");
    // Written last, so an exception from the steps before leaves the message file, the target in
    // the depfile, as it was.
    WriteBinaryFile(paths.message_file, WriteLzArchive(compiled.sections));
    return true;
}

}  // namespace
}  // namespace tessaral::tools::messages

int main(int argc, char** argv) {
    tessaral::tools::CommandLine line(argc, argv, tessaral::tools::messages::kUsage);
    // Exactly five arguments are needed, since all five are indexed below.
    if (!line.Read(5, 5)) return line.Status();
    const std::vector<std::string>& paths = line.Arguments();
    try {
        // Errors in the sources and exceptions both end in status 1, which stops a build.
        return tessaral::tools::messages::Build({paths[0], paths[1], paths[2], paths[3], paths[4]}) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
