// gallery DIR [SUBJECT...]: writes the pages of the named subjects, or of all, into the folder, and an index of the
// screens among them. Fails when a screen could not be reached.
#include <algorithm>
#include <exception>
#include <iostream>

#include "platform/game_folder.h"
#include "tools/autoplay/arguments.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/visit.h"

int main(int argc, char** argv) try {
    using namespace tessaral::tools;
    const auto& subjects = GallerySubject::All();
    const std::vector<std::string> wanted(argv + std::min(argc, 2), argv + argc);
    const auto is_subject = [&](const std::string& name) { return subjects.contains(name); };
    if (argc < 2 || !std::all_of(wanted.begin(), wanted.end(), is_subject)) {
        std::cerr << "usage: gallery DIR [SUBJECT...]\nwith no subject, all of them:";
        for (const auto& subject : subjects) std::cerr << ' ' << subject.first;
        std::cerr << '\n';
        return kBadUsage;
    }

    const Gallery gallery(argv[1]);
    tessaral::platform::SetGameFolder(GAME_DIR);
    for (const auto& [name, write] : subjects) {
        if (wanted.empty() || std::find(wanted.begin(), wanted.end(), name) != wanted.end()) write(gallery);
    }
    if (!KeptScreens().empty()) gallery.AddIndex("screens_index", KeptScreens());
    return AllVisitsWentThrough() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "gallery: " << error.what() << '\n';
    return 1;
}
