/*
 * Runs the compiler in passes: it parses every source, enters all definitions in one catalogue,
 * then compiles the numbered messages and writes the headers. No pass starts before the one ahead
 * has seen all files, since a message may use what a later file defines. Faults are gathered as
 * text along the way.
 */
#include "tools/data/messages/compiler.h"

#include "tools/data/messages/body_compiler.h"
#include "tools/data/messages/header_writer.h"
#include "tools/data/messages/source_parser.h"

namespace tessaral::tools::messages {
namespace {

using Errors = std::vector<std::string>;

/// Notes a fault and goes on, so that one run reports them all.
template <typename Step>
bool Attempt(Errors& errors, Step step) {
    // Other exceptions than SourceError are let through.
    try {
        step();
        return true;
    } catch (const SourceError& error) {
        errors.emplace_back(error.what());
        return false;
    }
}

void AddToCatalogue(const ParsedFile& file, const HeaderReader& read_header, Catalogue& catalogue, Errors& errors) {
    const auto add_all = [&](const auto& definitions) {
        // Each definition has its own attempt, so a duplicate does not keep those after it out of
        // the catalogue.
        for (const auto& definition : definitions) Attempt(errors, [&] { catalogue.Add(definition); });
    };
    add_all(file.messages);
    add_all(file.ranges);
    add_all(file.shorthands);
    add_all(file.names);
    for (const Import& import : file.imports) {
        Attempt(errors, [&] {
            const std::optional<std::string> text = read_header(import.header);
            if (!text) throw SourceError(import.where, "there is no header " + import.header);
            catalogue.Add(import, *text);
        });
    }
}

}  // namespace

CompiledMessages CompileMessages(std::span<const SourceFile> sources, const HeaderReader& read_header) {
    CompiledMessages result;
    Errors& errors = result.errors;
    std::vector<ParsedFile> files;
    for (const SourceFile& source : sources) files.push_back(ParseSource(source.name, source.text, errors));
    // The catalogue points into `files`, which is therefore complete by now and must not change.
    Catalogue catalogue;
    for (const ParsedFile& file : files) AddToCatalogue(file, read_header, catalogue, errors);

    Sections sections;
    for (const ParsedFile& file : files) {
        for (const MessageDefinition& message : file.messages) {
            // When the attempt fails it has just added an error, which is the one extended below.
            if (!message.number || Attempt(errors, [&] { CompileMessage(message, catalogue, sections); })) continue;
            // The fault may lie in a phrase far from the message that it spoils.
            errors.back() += " (message " + std::to_string(*message.number) + ", " + message.where.ToText() + ")";
        }
        Attempt(errors, [&] { result.headers.push_back(WriteHeader(file, catalogue)); });
    }
    // A message that failed may be missing from the sections, so they are laid out only after a
    // run without faults.
    if (errors.empty()) Attempt(errors, [&] { result.sections = sections.LayOut(); });
    return result;
}

}  // namespace tessaral::tools::messages
