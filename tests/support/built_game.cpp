/*
 * Gives tests the two folder paths that the build defines as macros.
 */
#include "tests/support/built_game.h"

namespace tessaral {

std::string BuiltGameFolder() { return GAME_DIR; }
std::string DataSourceFolder() { return DATA_DIR; }

}  // namespace tessaral
