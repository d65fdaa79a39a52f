/*
 * Reads the two folders from the command line, runs the step on them and turns a thrown
 * std::exception into a message and exit status 1.
 */
#include "tools/data/common/data_step.h"

#include <exception>
#include <iostream>
#include <string>

#include "tools/command_line/command_line.h"

namespace tessaral::tools {

int RunDataStep(int argc, char** argv, void (*step)(const DataFolders&), std::string_view output) {
    const std::string tool = std::filesystem::path(argv[0]).filename().string();
    const std::string folder(output);
    CommandLine line(argc, argv,
                     "usage: " + tool + " DATA_FOLDER " + folder + "\nCompiles its sources below DATA_FOLDER into " +
                         folder + ".\n");
    if (!line.Read(2, 2)) return line.Status();
    try {
        // The order of the arguments is that of DataFolders' members: data first, then game.
        step({line.Arguments()[0], line.Arguments()[1]});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

}  // namespace tessaral::tools
