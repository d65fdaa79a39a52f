#include "tools/data/common/data_step.h"

#include <exception>
#include <iostream>

namespace tessaral::tools {

int RunDataStep(int argc, char** argv, void (*step)(const DataFolders&)) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " DATA_FOLDER GAME_FOLDER\n";
        return 2;
    }
    try {
        step({argv[1], argv[2]});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

}  // namespace tessaral::tools
