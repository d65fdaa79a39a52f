// gallery DIR [SUBJECT...]: writes the pages of the named subjects, or of all, into the folder, and an index of the
// screens among them. Fails when a screen could not be reached.
#include <algorithm>
#include <exception>
#include <iostream>

#include "platform/game_folder.h"
#include "tools/command_line/command_line.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/visit.h"

namespace {

constexpr std::size_t kLineWidth = 100;

std::string Usage() {
    std::string usage =
        "usage: gallery DIR [SUBJECT...]\n"
        "Writes the pages of the subjects, or of all of them, into DIR, with an index of the screens among them;\n"
        "fails when a screen could not be reached. The subjects:\n ";
    // The text ends with the space that opens the first line of names, and the width is counted
    // from there.
    std::size_t line_start = usage.size() - 1;
    for (const auto& subject : tessaral::tools::GallerySubject::All()) {
        // The space before the name is not in this sum: with 90 characters on the line, a name of
        // 9 fills it to exactly 100, and one of 10 wraps.
        if (usage.size() - line_start + subject.first.size() >= kLineWidth) {
            usage += "\n ";
            line_start = usage.size() - 1;
        }
        usage += ' ' + subject.first;
    }
    return usage + '\n';
}

}  // namespace

int main(int argc, char** argv) try {
    using namespace tessaral::tools;
    const auto& subjects = GallerySubject::All();
    CommandLine line(argc, argv, Usage());
    if (!line.Read(1, kAnyCount)) return line.Status();
    const std::vector<std::string> wanted(line.Arguments().begin() + 1, line.Arguments().end());
    const auto is_subject = [&](const std::string& name) { return subjects.contains(name); };
    // Checked before the Gallery is made, so a misspelt subject leaves no folder or pages behind.
    if (!std::all_of(wanted.begin(), wanted.end(), is_subject)) return line.Refuse();

    const Gallery gallery(line.Arguments()[0]);
    // Must come before the subjects run, since they load the game's data files.
    tessaral::platform::SetGameFolder(GAME_DIR);
    // Subjects run in the map's order, whatever the order of the arguments, and one named twice
    // runs once.
    for (const auto& [name, write] : subjects) {
        if (wanted.empty() || std::find(wanted.begin(), wanted.end(), name) != wanted.end()) write(gallery);
    }
    // Comes last because the index reads back the screens' files.
    if (!KeptScreens().empty()) gallery.AddIndex("screens_index", KeptScreens());
    // A failed visit shows only in the exit status; the pages and the index are written all the
    // same.
    return AllVisitsWentThrough() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "gallery: " << error.what() << '\n';
    return 1;
}
